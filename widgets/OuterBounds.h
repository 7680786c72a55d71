// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Gives a top-level window outer bounds, its frame included. The window manager's frame is
// known only once the window is on the screen, so the client size is set again, once, as
// soon as the frame is known.
class OuterBounds : public QObject {
    Q_OBJECT

public:
    static void apply(QWidget* window, const QRect& outer);
    // The window manager's frame around a top-level window; null until it is known.
    static QMargins frameOf(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OuterBounds(QWidget* window, const QRect& outer);
    void fitClientToFrame();

    QWidget* window_;
    QSize outerSize_;
};
