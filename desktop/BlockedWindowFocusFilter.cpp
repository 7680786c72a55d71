#include "desktop/BlockedWindowFocusFilter.h"

#include "desktop/BlockingModalWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t* Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Where the X focus is now: it may have moved on since the event that told of it was made,
// and a move from a window it has left would take it back.
xcb_window_t InputFocus(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

// A focus event carries no time of its own; the look at the focus just before stands in for
// one. Checked, so that a modal window the server has just unmapped costs no error message.
void MoveFocus(xcb_connection_t* connection, xcb_window_t to) {
    std::free(xcb_request_check(
        connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, to, XCB_CURRENT_TIME)));
}

} // namespace

BlockedWindowFocusFilter::BlockedWindowFocusFilter() {
    if (Connection()) {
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
    // A modal window not on the screen yet takes the focus once it is (modalMapped).
    const QWindow* modal = BlockingModalWindow(focusIn->event);
    xcb_connection_t* connection = Connection();
    if (modal && modal->isExposed() && InputFocus(connection) == focusIn->event) {
        MoveFocus(connection, static_cast<xcb_window_t>(modal->winId()));
    }
}

// The modal window mapped, maybe after the X focus came to a window it blocks (a window
// manager may map it again only later: minimised, on another workspace): the focus moves on
// to it then.
void BlockedWindowFocusFilter::modalMapped(xcb_window_t window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !modal->handle() || modal->winId() != window) {
        return;
    }
    xcb_connection_t* connection = Connection();
    const xcb_window_t focus = InputFocus(connection);
    if (focus != XCB_NONE && BlockingModalWindow(focus) == modal) {
        MoveFocus(connection, window);
    }
}
