#include "DropDownMenu.h"

#include <QGuiApplication>
#include <QKeyEvent>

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
