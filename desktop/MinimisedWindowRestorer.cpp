// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/MinimisedWindowRestorer.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

void ComeBack(QWidget& window) {
    if (!window.isVisible()) {
        return;
    }
    if (QWidget* owner = window.parentWidget(); owner && owner->isMinimized()) {
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace

MinimisedWindowRestorer::MinimisedWindowRestorer(QWidget& mainWindow,
                                                 const QList<QWidget*>& secondaryWindows)
    : mainWindow_(mainWindow) {
    mainWindow_.installEventFilter(this);
    for (QWidget* window : secondaryWindows) {
        window->installEventFilter(this);
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused) {
            lastFocused_ = focused;
        }
    });
}

bool MinimisedWindowRestorer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isVisible() && window->isMinimized()) {
            if (window == &mainWindow_) {
                mainWindowMinimised();
            } else {
                secondaryWindowMinimised(*window);
            }
        }
    }
    return false;
}

void MinimisedWindowRestorer::mainWindowMinimised() {
    if (!QApplication::activeModalWidget()) {
        return;
    }
    QTimer::singleShot(0, &mainWindow_, [this] {
        if (QWidget* dialog = QApplication::activeModalWidget();
            dialog && mainWindow_.isMinimized()) {
            ComeBack(*dialog);
        }
    });
}

// A window manager that minimises a dialog with its owner says so for the owner first, so a
// dialog told it is minimised while its owner is not has gone alone. openbox minimises the
// top owner, then its transients (client_iconify, client_iconify_recursive); KWin a window,
// then its transients, and the owner only of a modal dialog, after it
// (Workspace::updateMinimizedOfTransients); xfwm4 a window, then its transients, never the
// owner (clientWithdraw, clientListTransientOrModal); metacity hides from the bottom of the
// stack up, where transients stand above their owners (idle_calc_showing). Each sets the
// owner's WM_STATE and _NET_WM_STATE before the dialog's, and Qt tells each window's state
// as its properties come (QXcbWindow::handlePropertyNotifyEvent).
void MinimisedWindowRestorer::secondaryWindowMinimised(QWidget& window) {
    const bool hadKeyboard = lastFocused_ && lastFocused_ == window.windowHandle();
    if (window.isModal() || hadKeyboard) {
        QTimer::singleShot(0, &window, [&window] { ComeBack(window); });
        return;
    }
    const QWidget* owner = window.parentWidget();
    if (owner && owner->isMinimized()) {
        return; // gone with its owner, and back with it
    }
    QTimer::singleShot(0, &window, [&window, owner] {
        if (window.isMinimized() && !(owner && owner->isMinimized())) {
            ComeBack(window);
        }
    });
}
