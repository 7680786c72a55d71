// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/EtchedBevel.h"

#include <QPainter>

EtchedBevel::EtchedBevel(const QRect& rect, QWidget* parent)
    : QWidget(parent) {
    setGeometry(rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outline.adjusted(1, 1, 0, 0));
}
