#include "MinimisedWindowsReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// How long a window manager that minimises a dialog's owner with it takes to do so, as seen
// under openbox and KWin.
constexpr int kOwnerFollowsMilliseconds = 250;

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

MinimisedWindowsReturn::MinimisedWindowsReturn(QWidget& mainWindow,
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

bool MinimisedWindowsReturn::eventFilter(QObject* watched, QEvent* event) {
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

void MinimisedWindowsReturn::mainWindowMinimised() {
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

void MinimisedWindowsReturn::secondaryWindowMinimised(QWidget& window) {
    const bool hadKeyboard = lastFocused_ && lastFocused_ == window.windowHandle();
    if (window.isModal() || hadKeyboard) {
        QTimer::singleShot(0, &window, [&window] { ComeBack(window); });
        return;
    }
    QTimer::singleShot(kOwnerFollowsMilliseconds, &window, [&window] {
        const QWidget* owner = window.parentWidget();
        if (window.isMinimized() && !(owner && owner->isMinimized())) {
            ComeBack(window);
        }
    });
}
