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

void DropDownMenu::closeEvent(QCloseEvent* event) {
    QMenu::closeEvent(event);
    closedFromOutside_ = event->isAccepted();
}

void DropDownMenu::hideEvent(QHideEvent* event) {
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
