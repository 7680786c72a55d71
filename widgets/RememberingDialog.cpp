// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/RememberingDialog.h"

#include "widgets/OuterBounds.h"
#include "widgets/ReadableText.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace {

constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

RememberingDialog::RememberingDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {}

void RememberingDialog::useButtonFaceColours() {
    QPalette colours = palette();
    const QColor face = colours.color(QPalette::Button);
    colours.setColor(QPalette::Window, face);
    colours.setColor(QPalette::WindowText, ReadableText::on(face, Qt::black));
    setPalette(colours);
}

// A move made through the window manager does not mark the dialog as placed, and QDialog
// would centre it on its parent again, so the place is kept here and set explicitly.
void RememberingDialog::setVisible(bool visible) {
    if (visible == isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    if (!visible) {
        rememberPlace();
        lastFocus_ = focusWidget();
        QDialog::setVisible(false);
        // Without a window manager nothing else would hand the keyboard back.
        if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
            owner->activateWindow();
        }
        return;
    }
    placeForShowing();
    create();
    windowHandle()->removeEventFilter(this); // installed once, whatever the showings
    windowHandle()->installEventFilter(this);
    QDialog::setVisible(true);
    restoreStateOnceShown();
    if (lastFocus_) {
        lastFocus_->setFocus();
    }
}

// Before its first showing the dialog has no frame yet; the main window's, from the same
// window manager, stands in for it until the dialog's own is known.
void RememberingDialog::placeForShowing() {
    if (!shownBefore_) {
        shownBefore_ = true;
        const QWidget* owner = parentWidget();
        move(firstPosition(owner ? OuterBounds::frameOf(*owner) : QMargins()));
        firstPlacePending_ = true;
        // Its normal place until it has stood still elsewhere: one maximised at once has no
        // other, and an empty one would keep Qt from ever putting it on the screen again.
        recordNormalPlace();
        return;
    }
    // Shown in its normal place first, and maximised again only once it is on the screen:
    // a window manager that maps a window maximised takes its Restore place from the
    // request, which Qt gives without the frame it does not know yet.
    setWindowState(Qt::WindowNoState);
    setGeometry(normalPlace_.rect());
    normalPlace_.settle(normalPlace_.rect());
    stateToRestore_ = hiddenState_;
}

void RememberingDialog::restoreStateOnceShown() {
    if (stateToRestore_ && windowHandle() && windowHandle()->isExposed()) {
        setWindowState(std::exchange(stateToRestore_, Qt::WindowNoState));
    }
}

void RememberingDialog::rememberPlace() {
    stateToRestore_ = Qt::WindowNoState;
    hiddenState_ = windowState() & kEnlarged;
    if (!hiddenState_) {
        recordNormalPlace();
    } else {
        normalPlace_.hiddenEnlarged();
    }
    firstPlacePending_ = false;
}

// The client area's place, not the frame's: a hidden window has no frame, and Qt would
// place it as if its frame were none.
void RememberingDialog::recordNormalPlace() { normalPlace_.settle(geometry()); }

// Which of the window manager's moves is a maximising, NormalPlace tells.
void RememberingDialog::moved(bool sameChange) {
    if (!isVisible() || (windowState() & Qt::WindowMinimized)) {
        return;
    }
    if (windowState() & kEnlarged) {
        normalPlace_.movedWhileEnlarged();
    } else {
        normalPlace_.movedTo(geometry(), sameChange);
    }
}

void RememberingDialog::stateChanged(Qt::WindowStates old) {
    if (!isVisible()) {
        return;
    }
    const Qt::WindowStates now = windowState();
    if ((now & kEnlarged) && !(old & kEnlarged)) {
        normalPlace_.enlarged();
    } else if (!(now & (kEnlarged | Qt::WindowMinimized))) {
        // Back in the normal state: a window manager that moves first has moved it back.
        normalPlace_.movedTo(geometry(), false);
    }
}

// Halving the free space, not each size apart, is exact to the pixel.
QPoint RememberingDialog::firstPosition(const QMargins& frame) const {
    const QWidget* owner = parentWidget();
    const QRect screen = (owner ? owner->screen() : this->screen())->availableGeometry();
    const QSize outer = size().grownBy(frame);
    return screen.topLeft() +
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

// The window manager tells the frame's extents only once the window is on the screen.
void RememberingDialog::placeExactlyOnceFramed() {
    const QMargins frame = OuterBounds::frameOf(*this);
    if (!firstPlacePending_ || frame.isNull()) {
        return;
    }
    firstPlacePending_ = false;
    const QPoint exact = firstPosition(frame);
    if (pos() != exact) {
        move(exact);
    }
    if (!(windowState() & kEnlarged)) {
        recordNormalPlace();
    }
}

bool RememberingDialog::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
        type == QEvent::Expose) {
        placeExactlyOnceFramed();
        if (type == QEvent::Move || type == QEvent::Resize) {
            // A move right after a resize completes the resize's change.
            moved(type == QEvent::Move && resizedLast_);
            resizedLast_ = type == QEvent::Resize;
        }
    } else if (type == QEvent::WindowStateChange) {
        stateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    }
    return QDialog::event(event);
}

// Widgets are not told when their window reaches the screen; the window is.
bool RememberingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        placeExactlyOnceFramed();
        restoreStateOnceShown();
    }
    return QDialog::eventFilter(watched, event);
}

// Qt destroys the native window of a window whose close is accepted and makes a new one
// at the next showing, which forgets what the window manager knew of it; closing only
// hides instead.
void RememberingDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void RememberingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no window of the program closes on Escape
        return;
    }
    QDialog::keyPressEvent(event);
}
