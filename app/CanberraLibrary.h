// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <canberra.h>

// libcanberra, opened at run time rather than linked, so that the sound stack (libcanberra,
// its Vorbis decoder, ltdl, tdb) is loaded only once a sound is wanted: linked, it would cost
// private memory and instructions to the main window's first frame (docs/benchmarks.md).
// The functions may be called only when loaded(): the library and every one of them were found.
class CanberraLibrary {
public:
    CanberraLibrary();
    ~CanberraLibrary();
    CanberraLibrary(const CanberraLibrary&) = delete;
    CanberraLibrary& operator=(const CanberraLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }

    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_change_props) contextChangeProps = nullptr;
    decltype(&ca_context_set_driver) contextSetDriver = nullptr;
    decltype(&ca_context_open) contextOpen = nullptr;
    decltype(&ca_context_play) contextPlay = nullptr;

private:
    bool resolveAll();

    void* handle_ = nullptr;
};
