// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/BlockedWindowClickFilter.h"

#include "desktop/BlockingModalWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// An XInput 2 device event as the protocol lays it out (XI2proto's xXIDeviceEvent), up to
// the window it is reported to; libxcb's xinput binding is not needed for these fields.
struct XiDeviceEventHead {
    quint8 responseType;
    quint8 extension;
    quint16 sequence;
    quint32 length;
    quint16 eventType;
    quint16 deviceId;
    quint32 time;
    quint32 detail;
    quint32 root;
    quint32 event;
};

constexpr quint16 kXiButtonPress = 4;

// Buttons 4 to 7 are the wheel's, for which Qt asks for no activation.
constexpr bool IsWheel(quint32 button) { return button >= 4 && button <= 7; }

quint8 XinputOpcode() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return 0;
    }
    constexpr char kName[] = "XInputExtension";
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, std::strlen(kName), kName);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const quint8 opcode = reply && reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

} // namespace

BlockedWindowClickFilter::BlockedWindowClickFilter()
    : xinputOpcode_(XinputOpcode()) {
    if (qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool BlockedWindowClickFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                                 qintptr*) {
    return eventType == "xcb_generic_event_t" && isBlockedPress(message);
}

bool BlockedWindowClickFilter::isBlockedPress(const void* message) const {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_BUTTON_PRESS: {
        const auto* press = static_cast<const xcb_button_press_event_t*>(message);
        return !IsWheel(press->detail) && BlockingModalWindow(press->event) != nullptr;
    }
    case XCB_GE_GENERIC: {
        const auto* press = static_cast<const XiDeviceEventHead*>(message);
        return xinputOpcode_ != 0 && press->extension == xinputOpcode_ &&
               press->eventType == kXiButtonPress && !IsWheel(press->detail) &&
               BlockingModalWindow(press->event) != nullptr;
    }
    default:
        return false;
    }
}
