#include "WeekdayWheel.h"

#include <QPainter>
#include <array>

WeekdayWheel::WeekdayWheel(QWidget* parent)
    : QWidget(parent) {}

void WeekdayWheel::paintEvent(QPaintEvent*) {
    // Sunday to Saturday, in the colours the main window takes for them.
    static constexpr std::array<QColor, 7> kWeekdays{
        QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 128, 128), QColor(0, 128, 0),
        QColor(0, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255)};
    constexpr int kSixteenthsOfADegree = 16;
    constexpr int kFullCircle = 360 * kSixteenthsOfADegree;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF wheel(1.0, 1.0, kIconSize - 2.0, kIconSize - 2.0);
    painter.setPen(QPen(QColor(64, 64, 64), 1.0));
    for (int day = 0; day < 7; ++day) {
        painter.setBrush(kWeekdays[day]);
        const int start = 90 * kSixteenthsOfADegree - day * kFullCircle / 7;
        painter.drawPie(wheel, start, -kFullCircle / 7);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(wheel.center(), 5.0, 5.0);
}
