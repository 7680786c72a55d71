// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/BevelPanel.h"

#include <QPainter>

namespace {

// A 1-pixel bevel: `topLeft` along the top and left edges, `bottomRight` along the others.
void PaintBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
                const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

BevelPanel::BevelPanel(const QRect& rect, QWidget* parent)
    : QWidget(parent) {
    setGeometry(rect);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    const QColor shadow = colours.color(QPalette::Dark);
    const QColor highlight = colours.color(QPalette::Light);
    PaintBevel(painter, rect(), shadow, highlight);                        // lowered
    PaintBevel(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow); // raised
}
