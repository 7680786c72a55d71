// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/FocusChangeActivation.h"

#include <QGuiApplication>
#include <QMetaMethod>

bool DisconnectWaylandActivationOnFocusChange() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The plugin connects the application's own signal with the application as the context;
    // the toolkit's own focus tracking listens to each window's signal instead
    // (QGuiApplicationPrivate::processActivatedEvent), which this leaves alone.
    return QGuiApplication::platformName() == QLatin1String("wayland") &&
           QObject::disconnect(qApp, QMetaMethod::fromSignal(&QGuiApplication::focusObjectChanged),
                               qApp, QMetaMethod());
#else
    return false; // a program built against this Qt never runs on one that connects it
#endif
}
