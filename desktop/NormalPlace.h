// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// A window's client area in the normal state (neither maximised nor full screen), kept apart
// from the place a window manager moves the window to as it maximises it.
//
// A window manager says that it maximises a window and moves it there in either order:
// openbox (client_maximize), KWin (X11Window::maximize) and metacity (meta_window_maximize)
// set _NET_WM_STATE first, xfwm4 (clientToggleMaximizedAtPoint) moves and resizes the window
// first, and Qt passes each on as it comes (QXcbWindow::handleConfigureNotifyEvent,
// handlePropertyNotifyEvent). So each move in the normal state is taken as the normal place,
// and the place before it is kept for the case that the state which follows says that the
// move was a maximising.
class NormalPlace {
public:
    QRect rect() const { return normal_; }

    // The window stands here in the normal state, and no move of a window manager's
    // maximising is under way.
    void settle(const QRect& place);
    // The window has moved or been resized to here in the normal state; `sameChange` when
    // this completes the change last told (one change of size and place told in two).
    void movedTo(const QRect& place, bool sameChange);
    // The window is now told maximised or full screen, and was not before.
    void enlarged();
    // The window has moved while maximised or full screen.
    void movedWhileEnlarged();
    // The window is hidden maximised or full screen: told so after its last move, and not
    // moved since, that move was the window manager's maximising.
    void hiddenEnlarged();

private:
    QRect normal_;
    QRect prior_; // before the last move or resize made in the normal state
    bool movedSinceEnlarged_ = false;
};
