// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/WeekdayWheel.h"

#include "weekday/AnswerTable.h"

#include <QPainter>

WeekdayWheel::WeekdayWheel(QWidget* parent)
    : QWidget(parent) {}

// Sunday to Saturday clockwise from the top, in the colours the main window takes for them.
void WeekdayWheel::paintEvent(QPaintEvent*) {
    constexpr int kSixteenthsOfADegree = 16;
    constexpr int kFullCircle = 360 * kSixteenthsOfADegree;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF wheel(1.0, 1.0, kIconSize - 2.0, kIconSize - 2.0);
    painter.setPen(QPen(QColor(64, 64, 64), 1.0));
    for (WeekdayCode day = 0; day < kWeekdayCount; ++day) {
        const Rgb colour = WeekdayColour(day);
        painter.setBrush(QColor(colour.red, colour.green, colour.blue));
        const int start = 90 * kSixteenthsOfADegree - day * kFullCircle / kWeekdayCount;
        painter.drawPie(wheel, start, -kFullCircle / kWeekdayCount);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(wheel.center(), 5.0, 5.0);
}
