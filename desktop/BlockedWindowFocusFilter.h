// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

// Another client may put the X keyboard focus on a window that a modal window blocks
// (`xdotool windowfocus`, a pager, a window manager's focus-follows-mouse). Qt then asks the
// window manager to activate the modal window (QXcbWindow::relayFocusToModalWindow) and, as
// it reads that request of its own on the root window too, counts the modal window focused
// at once (QXcbWindow::handleClientMessageEvent, _NET_ACTIVE_WINDOW, calls doFocusIn). xfwm4
// and metacity, for which the modal window still has the focus, do nothing: the X focus stays
// on the blocked window while Qt sends every key to the modal one
// (QXcbKeyboard::handleKeyEvent goes by QXcbConnection::focusWindow). When the modal window closes
// no FocusIn follows, as the X focus is on the main window already, and the keys go on to the
// hidden window: the main window no longer hears a key. Qt 6.4 and 6.8 alike.
//
// This filter moves the X focus from the blocked window to the modal window itself, as a
// client may among its own windows while it has the focus (ICCCM 4.1.7), so that the X
// server and Qt agree whatever the window manager does; a modal window not yet on the screen
// then takes it once it is mapped.
//
// A focus event carries no time, and a move at CurrentTime would set the server's
// last-focus-change time ahead of every time that Qt and the window manager hold, so that
// their next focus requests are ignored (xfwm4 passing the focus on as it minimises the modal
// window, then Qt's activation of it as it comes back: the keyboard went nowhere). So the
// filter first asks the server for the time, by a zero-length change to a property of the
// modal window (ICCCM 2.1), and moves the focus when that change is told, at its time; Qt
// reads the same event and so holds that time too (QXcbConnection::handleXcbEvent).
class BlockedWindowFocusFilter : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application's event dispatcher; on another platform than X11
    // it does nothing.
    BlockedWindowFocusFilter();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void focusCame(const xcb_focus_in_event_t* focusIn);
    void modalMapped(xcb_window_t window);
    void timeTold(const xcb_property_notify_event_t* notify) const;
    // Asks for the server's time by a change to the modal window's property; timeTold moves
    // the focus.
    void askTime(xcb_window_t modal);

    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t timeProperty_ = XCB_ATOM_NONE;
};
