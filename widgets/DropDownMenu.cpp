#include "DropDownMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <utility>

DropDownMenu::DropDownMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent) {}

void DropDownMenu::showEvent(QShowEvent* event) {
    // The modifiers of the last key the program took in, not the keyboard's state now: by
    // now the user may have let go of keys that are still on their way.
    altHeldSinceShown_ = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    QMenu::showEvent(event);
}

void DropDownMenu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt && altHeldSinceShown_) {
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

void DropDownMenu::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt) {
        altHeldSinceShown_ = false;
    }
    QMenu::keyReleaseEvent(event);
}

bool DropDownMenu::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        return QMenu::event(event);
    }
    ++eventsBeingHandled_;
    const bool handled = QMenu::event(event);
    --eventsBeingHandled_;
    return handled;
}

void DropDownMenu::closeEvent(QCloseEvent* event) {
    // The menu closes itself through close requests too, while it handles a key, a click or
    // a command; one that comes from nowhere in the menu is the window system's.
    if (eventsBeingHandled_ == 0 && !closingNow_) {
        event->ignore();
        if (!std::exchange(closeRequested_, true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (std::exchange(closeRequested_, false)) {
                        closingNow_ = true;
                        close();
                        closingNow_ = false;
                    }
                },
                Qt::QueuedConnection);
        }
        return;
    }
    QMenu::closeEvent(event);
    closedFromOutside_ = event->isAccepted();
}

void DropDownMenu::hideEvent(QHideEvent* event) {
    closeRequested_ = false; // closed otherwise meanwhile, by an item the keys chose
    QMenu::hideEvent(event);
    auto* bar = qobject_cast<QMenuBar*>(parentWidget());
    if (std::exchange(closedFromOutside_, false) && bar && QApplication::focusWidget() == bar &&
        !QApplication::activePopupWidget()) {
        // The menu bar's own way out of its keyboard mode, as if the user pressed Escape
        // there: the focus goes back to where it was before the menu bar took it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
    }
}
