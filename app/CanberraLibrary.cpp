// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "app/CanberraLibrary.h"

#include <dlfcn.h>

namespace {

template <typename Function> bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

} // namespace

CanberraLibrary::CanberraLibrary()
    : handle_(dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ && !resolveAll()) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

CanberraLibrary::~CanberraLibrary() {
    if (handle_) {
        dlclose(handle_);
    }
}

bool CanberraLibrary::resolveAll() {
    return Resolve(handle_, "ca_context_create", contextCreate) &&
           Resolve(handle_, "ca_context_destroy", contextDestroy) &&
           Resolve(handle_, "ca_context_change_props", contextChangeProps) &&
           Resolve(handle_, "ca_context_set_driver", contextSetDriver) &&
           Resolve(handle_, "ca_context_open", contextOpen) &&
           Resolve(handle_, "ca_context_play", contextPlay);
}
