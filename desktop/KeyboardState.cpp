// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/KeyboardState.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The X server makes a repeat's release and press at once, so by the time the release has
// reached the program the key is down again in the server's own state; after the key's real
// release it is up, unless it has been pressed again meanwhile.
bool KeyboardState::stillDown(const QKeyEvent& release) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const quint32 keycode = release.nativeScanCode();
    if (!x11 || keycode == 0 || keycode > 255) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    return keymap && (keymap->keys[keycode / 8] >> (keycode % 8) & 1) != 0;
}
