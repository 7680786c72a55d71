// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The process's memory now, in KiB, from /proc/self/smaps_rollup: what it owns alone
// (private: Private_Clean + Private_Dirty), its proportional share of every page it maps
// (PSS), and, for reference only, its resident memory (RSS), which counts in full the
// shared library pages that every Qt program on the desktop shares. -1 where a figure
// cannot be read.
struct ProcessMemory {
    long privateKib = -1;
    long pssKib = -1;
    long rssKib = -1;

    static ProcessMemory now() {
        ProcessMemory memory;
        long privateClean = -1;
        long privateDirty = -1;
        std::ifstream rollup("/proc/self/smaps_rollup");
        for (std::string line; std::getline(rollup, line);) {
            Read(line, "Rss:", memory.rssKib);
            Read(line, "Pss:", memory.pssKib);
            Read(line, "Private_Clean:", privateClean);
            Read(line, "Private_Dirty:", privateDirty);
        }
        if (privateClean >= 0 && privateDirty >= 0) {
            memory.privateKib = privateClean + privateDirty;
        }
        return memory;
    }

    // Of the private memory, the pages of the process's own executable (its code, constants,
    // dynamic-linking tables and relocated data), from /proc/self/smaps: no other process
    // maps them, so they are private however the libraries are shared. -1 if unreadable.
    static long ownExecutableKib() {
        std::error_code error;
        const std::string executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            return -1;
        }
        long kib = 0;
        bool inExecutable = false;
        std::ifstream smaps("/proc/self/smaps");
        for (std::string line; std::getline(smaps, line);) {
            if (IsMappingLine(line)) {
                inExecutable = MappedPath(line) == executable;
            } else if (inExecutable) {
                Add(line, "Private_Clean:", kib);
                Add(line, "Private_Dirty:", kib);
            }
        }
        return kib;
    }

private:
    // A mapping's header line begins "start-end perms offset dev inode", the field lines
    // with a capitalised name and a colon.
    static bool IsMappingLine(const std::string& line) {
        const auto firstSpace = line.find(' ');
        return firstSpace != std::string::npos &&
               line.substr(0, firstSpace).find('-') != std::string::npos;
    }

    static std::string MappedPath(const std::string& line) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        return path;
    }

    static void Add(const std::string& line, const std::string& field, long& kib) {
        long value = 0;
        Read(line, field, value);
        kib += value;
    }

    static void Read(const std::string& line, const std::string& field, long& kib) {
        if (line.rfind(field, 0) == 0) {
            kib = std::stol(line.substr(field.size()));
        }
    }
};
