#include "RememberingDialog.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

RememberingDialog::RememberingDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {}

// A move made through the window manager does not mark the dialog as placed, and QDialog
// would centre it on its parent again, so the position is kept here and set explicitly.
void RememberingDialog::setVisible(bool visible) {
    if (visible == isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    if (!visible) {
        lastPosition_ = pos();
        lastFocus_ = focusWidget();
        QDialog::setVisible(false);
        // Without a window manager nothing else would hand the keyboard back.
        if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
            owner->activateWindow();
        }
        return;
    }
    move(shownBefore_ ? lastPosition_ : firstPosition());
    shownBefore_ = true;
    QDialog::setVisible(true);
    if (lastFocus_) {
        lastFocus_->setFocus();
    }
}

// Before its first showing the dialog has no frame yet; the main window's frame, from the
// same window manager, stands in for it.
QPoint RememberingDialog::firstPosition() const {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : this->screen();
    QSize outer = size();
    if (owner && !isVisible()) {
        outer += owner->frameGeometry().size() - owner->size();
    }
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->availableGeometry())
        .topLeft();
}

void RememberingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no window of the program closes on Escape
        return;
    }
    QDialog::keyPressEvent(event);
}
