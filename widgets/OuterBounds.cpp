// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/OuterBounds.h"

#include <QEvent>
#include <QWidget>

QMargins OuterBounds::frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void OuterBounds::apply(QWidget* window, const QRect& outer) {
    window->move(outer.topLeft()); // a top-level window's position is its frame's
    new OuterBounds(window, outer);
}

OuterBounds::OuterBounds(QWidget* window, const QRect& outer)
    : QObject(window)
    , window_(window)
    , outerSize_(outer.size()) {
    window_->resize(outerSize_);
    window_->installEventFilter(this);
}

bool OuterBounds::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == window_ &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        fitClientToFrame();
    }
    return false;
}

// Only the first frame the window gets is fitted: later sizes are the user's.
void OuterBounds::fitClientToFrame() {
    const QMargins frame = frameOf(*window_);
    if (frame.isNull()) {
        return;
    }
    window_->resize(outerSize_.shrunkBy(frame));
    window_->removeEventFilter(this);
}
