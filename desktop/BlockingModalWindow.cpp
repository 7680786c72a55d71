// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/BlockingModalWindow.h"

#include <QGuiApplication>
#include <QWindow>

QWindow* BlockingModalWindow(quintptr nativeWindow) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal) {
        return nullptr;
    }
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle() && window->winId() == nativeWindow) {
            while (window->parent()) {
                window = window->parent();
            }
            const bool blocked =
                window != modal && !modal->isAncestorOf(window, QWindow::IncludeTransients);
            return blocked ? modal : nullptr;
        }
    }
    return nullptr;
}
