#pragma once

#include <fstream>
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

private:
    static void Read(const std::string& line, const std::string& field, long& kib) {
        if (line.rfind(field, 0) == 0) {
            kib = std::stol(line.substr(field.size()));
        }
    }
};
