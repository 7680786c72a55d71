// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

// On X11 Qt asks the window manager to activate every window the user clicks into, also one
// that a modal window blocks (QXcbWindow::handleButtonPressEvent, Qt 6.4 to 6.8). KWin obeys:
// the blocked window gets the X keyboard focus, Qt still counts the modal window focused,
// and once that closes the keys go to a hidden window. This filter drops such a click before
// Qt sees it. Qt would drop the click itself (QGuiApplicationPrivate::processMouseEvent
// ignores input to a blocked window), only after asking for the activation; the window
// manager still sees the click and, as each does for a window with a modal one on top,
// brings the modal window forward (QXcbWindow::relayFocusToModalWindow covers one that
// gives the focus to the blocked window anyway).
class BlockedWindowClickFilter : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application's event dispatcher; on another platform than X11
    // it does nothing.
    BlockedWindowClickFilter();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isBlockedPress(const void* event) const;

    // The X input extension's major opcode, which tags its events; 0 when it is absent.
    quint8 xinputOpcode_ = 0;
};
