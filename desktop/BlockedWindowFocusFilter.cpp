// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/BlockedWindowFocusFilter.h"

#include "desktop/BlockingModalWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view TimePropertyName = "_WENDRAKE_FOCUS_TIME";

xcb_connection_t* Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t InputFocus(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The modal window that blocks the window with the X focus now, if that is `modal`: the
// focus may have moved on since the event that told of it, and a move from a window it has
// left would take it back.
bool FocusBlockedBy(xcb_connection_t* connection, xcb_window_t modal) {
    const QWindow* blocking = BlockingModalWindow(InputFocus(connection));
    return blocking && blocking->winId() == modal;
}

} // namespace

BlockedWindowFocusFilter::BlockedWindowFocusFilter()
    : connection_(Connection()) {
    if (connection_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool BlockedWindowFocusFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                                 qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    switch (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) {
    case XCB_FOCUS_IN:
        focusCame(static_cast<const xcb_focus_in_event_t*>(message));
        break;
    case XCB_MAP_NOTIFY:
        modalMapped(static_cast<const xcb_map_notify_event_t*>(message)->window);
        break;
    case XCB_PROPERTY_NOTIFY:
        timeTold(static_cast<const xcb_property_notify_event_t*>(message));
        break;
    default:
        break;
    }
    return false; // Qt still reads the event
}

void BlockedWindowFocusFilter::focusCame(const xcb_focus_in_event_t* focusIn) {
    // Those that Qt passes over too (QXcbWindow::handleFocusInEvent), and a grab's, which
    // moves no focus.
    if (focusIn->detail == XCB_NOTIFY_DETAIL_POINTER || focusIn->mode == XCB_NOTIFY_MODE_GRAB) {
        return;
    }
    if (const QWindow* modal = BlockingModalWindow(focusIn->event)) {
        askTime(static_cast<xcb_window_t>(modal->winId()));
    }
}

// The modal window mapped, maybe after the X focus came to a window it blocks (a window
// manager may map it again only later: minimised, on another workspace): the focus moves on
// to it then.
void BlockedWindowFocusFilter::modalMapped(xcb_window_t window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal->handle() && modal->winId() == window &&
        FocusBlockedBy(connection_, window)) {
        askTime(window);
    }
}

void BlockedWindowFocusFilter::askTime(xcb_window_t modal) {
    if (timeProperty_ == XCB_ATOM_NONE) {
        timeProperty_ = InternAtom(connection_, TimePropertyName);
    }
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, modal, timeProperty_, XCB_ATOM_INTEGER,
                        32, 0, nullptr);
    xcb_flush(connection_);
}

// Checked, so that a modal window the server has unmapped meanwhile costs no error message
// (it takes the focus when it is mapped again).
void BlockedWindowFocusFilter::timeTold(const xcb_property_notify_event_t* notify) const {
    if (timeProperty_ == XCB_ATOM_NONE || notify->atom != timeProperty_ ||
        notify->state != XCB_PROPERTY_NEW_VALUE) {
        return;
    }
    xcb_delete_property(connection_, notify->window, timeProperty_);
    if (FocusBlockedBy(connection_, notify->window)) {
        std::free(xcb_request_check(connection_,
                                    xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT,
                                                                notify->window, notify->time)));
    }
    xcb_flush(connection_);
}
