// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// Types on KWin's own input path, as a keyboard would: through KDE's fake-input protocol,
// which KWin grants only to a program whose desktop entry asks for it
// (X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input).
//
// Reads lines from standard input; each holds keys by their evdev code, "+30" to press,
// "-30" to release, in order. Once KWin has taken a line's keys it answers "sent" on standard
// output. It says "ready" when it may type; the keyboard lasts until standard input ends.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kKeyboardVersion = 4; // keyboard_key came with version 4

struct Globals {
    org_kde_kwin_fake_input* fakeInput = nullptr;
    std::uint32_t offeredVersion = 0;
};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0)
        return;
    globals->offeredVersion = version;
    if (version >= kKeyboardVersion)
        globals->fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeyboardVersion));
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

int fail(const std::string& why) {
    std::cerr << "kwin_fake_keys: " << why << std::endl;
    return 1;
}

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return fail("cannot connect to the Wayland display (WAYLAND_DISPLAY)");
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    if (wl_display_roundtrip(display) < 0)
        return fail("the compositor closed the connection");
    if (!globals.fakeInput) {
        if (globals.offeredVersion == 0)
            return fail("the compositor offers this program no org_kde_kwin_fake_input (KWin "
                        "grants it only to a program whose desktop entry names it in "
                        "X-KDE-Wayland-Interfaces, found in its service cache)");
        return fail("org_kde_kwin_fake_input is offered at version " +
                    std::to_string(globals.offeredVersion) + ", keys need version 4");
    }
    org_kde_kwin_fake_input_authenticate(globals.fakeInput, "Wendrake's checks",
                                         "types as a keyboard would");
    if (wl_display_roundtrip(display) < 0)
        return fail("the compositor closed the connection");
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream keys(line);
        std::string key;
        while (keys >> key) {
            if (key.size() < 2 || (key[0] != '+' && key[0] != '-'))
                return fail("not a key: " + key);
            const auto code =
                static_cast<std::uint32_t>(std::strtoul(key.c_str() + 1, nullptr, 10));
            org_kde_kwin_fake_input_keyboard_key(globals.fakeInput, code,
                                                 key[0] == '+' ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                               : WL_KEYBOARD_KEY_STATE_RELEASED);
        }
        if (wl_display_roundtrip(display) < 0)
            return fail("the compositor closed the connection");
        std::cout << "sent" << std::endl;
    }
    org_kde_kwin_fake_input_destroy(globals.fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
