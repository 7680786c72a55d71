// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

// Qt 6.4's Wayland plugin asks the compositor to activate the focus window through
// xdg-activation every time the focus moves to another object, also when the window already
// has the keyboard (QWaylandIntegration::QWaylandIntegration; Qt 6.5 dropped it, QTBUG-111377).
// Under mutter each such request counts as a newer use of that window: the main window, handed
// the keyboard back as a menu closes, asks again while the about box the menu opened is on its
// way, and mutter then maps the box without the keyboard, its own activation being older
// (window_state_on_map and intervening_user_event_occurred in mutter's window.c). The program
// asks for an activation itself where it wants one (QWidget::activateWindow).
//
// Undoes that connection, once the application object exists; on another platform, or with a
// Qt that makes no such connection, it does nothing, and built against Qt 6.5 or later it is
// not even looked for. Returns whether it undid one.
bool DisconnectWaylandActivationOnFocusChange();
