// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

// Tells screen readers what has the keyboard focus when Qt's accessibility comes on after the
// program's window has taken the keyboard. Qt's bridge to the accessibility bus comes on when
// the bus launcher's answer to where that bus is has arrived (DBusConnection, an asynchronous
// GetAddress), which a busy machine can make later than the window's activation; Qt then
// tells nothing of the focus it already has, and a screen reader says nothing of the program
// until a key moves the focus. Qt 6.8 on X11 comes on without that answer, from the address
// the X server's root window holds; Qt 6.4, and Qt 6.8 on Wayland, wait for it.
class AccessibilityStartFocusAnnouncer : public QAccessible::ActivationObserver {
public:
    AccessibilityStartFocusAnnouncer();
    ~AccessibilityStartFocusAnnouncer() override;
    AccessibilityStartFocusAnnouncer(const AccessibilityStartFocusAnnouncer&) = delete;
    AccessibilityStartFocusAnnouncer& operator=(const AccessibilityStartFocusAnnouncer&) = delete;

    void accessibilityActiveChanged(bool active) override;
};
