// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;

// Whether a key is still held down, as the window system itself keeps it.
//
// X repeats a held key as a release and a press of the same time, and Qt's X11 plugin marks
// the pair as repeats only when it finds the press already queued behind the release
// (QXcbKeyboard::handleKeyEvent). The X server writes the two events one at a time, so Qt's
// reader thread can hand the release over before the press has come, most often on a busy
// machine, and the release then looks like the key's own. Qt's Wayland plugin makes a held
// key's repeats itself and marks each, so there the release is as Qt says.
class KeyboardState {
public:
    // Whether the key of a release not marked as a repeat is down all the same: a release
    // the X server still holds the key down after is one of its repeats. False where there is
    // no X server to ask, and for a key event that no window system sent.
    static bool stillDown(const QKeyEvent& release);
};
