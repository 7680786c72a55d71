// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/DropDownMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>

#include <utility>

DropDownMenu::DropDownMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent) {}

void DropDownMenu::showEvent(QShowEvent* event) {
    // The modifiers of the last key the program took in, not the keyboard's state now: by
    // now the user may have let go of keys that are still on their way.
    altHeldSinceShown_ = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    typedWhileOpen_.clear();
    closedBeforeItsKeys_ = false;
    // The filter installed last sees an event first: installed again, ahead of a bridge that
    // started since.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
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
    const bool fromOutside = std::exchange(closedFromOutside_, false);
    closedBeforeItsKeys_ = fromOutside && !typedWhileOpen_.empty();
    if (!closedBeforeItsKeys_) {
        stopWatchingKeys();
    }
    auto* bar = qobject_cast<QMenuBar*>(parentWidget());
    if (fromOutside && bar && QApplication::focusWidget() == bar &&
        !QApplication::activePopupWidget()) {
        // The menu bar's own way out of its keyboard mode, as if the user pressed Escape
        // there: the focus goes back to where it was before the menu bar took it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
    }
}

bool DropDownMenu::eventFilter(QObject* watched, QEvent* event) {
    // A key's first receiver is its window; the widgets it then goes to are not looked at.
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        !watched->isWindowType()) {
        return QMenu::eventFilter(watched, event);
    }
    const TypedKey typed = Typed(*static_cast<QKeyEvent*>(event));
    if (event->spontaneous()) {
        if (isVisible()) {
            typedWhileOpen_.push_back(typed);
        }
        return false;
    }
    // The bridge's copy: the same key, without its time.
    if (typedWhileOpen_.empty() || typedWhileOpen_.front() != typed) {
        return false;
    }
    typedWhileOpen_.pop_front();
    QAction* const action = closedBeforeItsKeys_ && typed.type == QEvent::KeyPress
                                ? actionForLetter(typed.key)
                                : nullptr;
    if (action != nullptr || (typedWhileOpen_.empty() && !isVisible())) {
        stopWatchingKeys();
    }
    if (action == nullptr) {
        return false;
    }
    action->trigger();
    return true;
}

DropDownMenu::TypedKey DropDownMenu::Typed(const QKeyEvent& event) {
    // Not modifiers(), which the bridge's copy of a modifier key's own event does not keep.
    return {event.type(), event.key(), event.nativeModifiers(), event.nativeScanCode(),
            event.nativeVirtualKey()};
}

QAction* DropDownMenu::actionForLetter(int key) const {
    for (QAction* action : actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (action->isEnabled() && action->isVisible() && !letter.isEmpty() &&
            letter[0].key() == key) {
            return action;
        }
    }
    return nullptr;
}

void DropDownMenu::stopWatchingKeys() {
    typedWhileOpen_.clear();
    closedBeforeItsKeys_ = false;
    qApp->removeEventFilter(this);
}
