// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "accessibility/AccessibilityStartFocusAnnouncer.h"

#include <QApplication>
#include <QWidget>

AccessibilityStartFocusAnnouncer::AccessibilityStartFocusAnnouncer() {
    QAccessible::installActivationObserver(this);
}

AccessibilityStartFocusAnnouncer::~AccessibilityStartFocusAnnouncer() {
    QAccessible::removeActivationObserver(this);
}

// Qt calls this as its bridge comes on, before the bridge can send anything
// (QSpiAccessibleBridge::enabledChanged makes its adaptor after): the focus is told once the
// event that brought the bus's address has been handled. A focus that comes in the meantime is
// told by Qt, and once more here: a screen reader says what has the focus twice, not never.
void AccessibilityStartFocusAnnouncer::accessibilityActiveChanged(bool active) {
    if (!active) {
        return;
    }
    QMetaObject::invokeMethod(
        qApp,
        [] {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->isActiveWindow()) {
                QAccessibleEvent told(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&told);
            }
        },
        Qt::QueuedConnection);
}
