// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// Returns once the compositor's seat has a keyboard. A headless mutter has none until a
// remote-desktop session makes its virtual one, which reaches the seat a little later: keys
// sent before a client has its keyboard never reach that client.
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <iostream>

namespace {

struct Seat {
    wl_seat* seat = nullptr;
    bool keyboard = false;
};

void onCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    static_cast<Seat*>(data)->keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
}

void onName(void*, wl_seat*, const char*) {}

const wl_seat_listener kSeatListener = {onCapabilities, onName};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    auto* seat = static_cast<Seat*>(data);
    if (seat->seat || std::strcmp(interface, wl_seat_interface.name) != 0)
        return;
    seat->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    wl_seat_add_listener(seat->seat, &kSeatListener, seat);
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "await_seat_keyboard: cannot connect to the Wayland display\n";
        return 1;
    }
    Seat seat;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &seat);
    while (!seat.keyboard) {
        if (wl_display_dispatch(display) < 0) {
            std::cerr << "await_seat_keyboard: the compositor closed the connection\n";
            return 1;
        }
    }
    wl_display_disconnect(display);
    return 0;
}
