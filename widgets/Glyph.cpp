#include "Glyph.h"

#include "RoundLine.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

using Cubic = std::array<QPointF, 4>; // start, two control points, end

// Points along the curves, each curve cut into segments short enough to look smooth at
// any scale the glyph is drawn at.
QPolygonF AlongCurves(std::initializer_list<Cubic> curves) {
    constexpr int kSegments = 16;
    QPolygonF points{curves.begin()->at(0)};
    for (const Cubic& c : curves) {
        for (int step = 1; step <= kSegments; ++step) {
            const qreal t = qreal(step) / kSegments;
            const qreal s = 1.0 - t;
            points << s * s * s * c[0] + 3.0 * s * s * t * c[1] + 3.0 * s * t * t * c[2] +
                          t * t * t * c[3];
        }
    }
    return points;
}

void PaintCheckMark(QPainter& painter, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(RoundLine({QPointF(2.5, 9.5), QPointF(7.0, 14.0), QPointF(15.5, 3.5)}, 3.0));
}

// A doorway with the door swung open towards the viewer.
void PaintOpenDoor(QPainter& painter, const QColor& frame, const QColor& opening,
                   const QColor& leaf) {
    painter.setPen(QPen(frame, 1.0));
    painter.setBrush(opening);
    painter.drawRect(QRectF(6.5, 1.5, 9.0, 15.0));
    const QPolygonF door{QPointF(6.5, 1.5), QPointF(2.5, 3.5), QPointF(2.5, 17.0),
                         QPointF(6.5, 16.5)};
    painter.setBrush(leaf);
    painter.drawPolygon(door);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame);
    painter.drawEllipse(QPointF(4.0, 10.0), 0.9, 0.9);
}

void PaintQuestionMark(QPainter& painter, const QColor& colour) {
    const QPolygonF hook = AlongCurves({
        {QPointF(5.0, 6.0), QPointF(5.0, 1.5), QPointF(13.0, 1.5), QPointF(13.0, 6.0)},
        {QPointF(13.0, 6.0), QPointF(13.0, 9.0), QPointF(9.0, 9.0), QPointF(9.0, 12.0)},
    });
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(RoundLine(hook, 2.6));
    painter.drawEllipse(QPointF(9.0, 15.5), 1.6, 1.6);
}

void PaintInColours(QPainter& painter, Glyph glyph, bool enabled, const QColor& grey) {
    switch (glyph) {
    case Glyph::CheckMark:
        PaintCheckMark(painter, enabled ? QColor(0, 128, 0) : grey);
        break;
    case Glyph::OpenDoor:
        if (enabled) {
            PaintOpenDoor(painter, QColor(64, 32, 0), QColor(0, 0, 0), QColor(160, 96, 32));
        } else {
            PaintOpenDoor(painter, grey, grey, QColor(192, 192, 192));
        }
        break;
    case Glyph::QuestionMark:
        PaintQuestionMark(painter, enabled ? QColor(0, 0, 160) : grey);
        break;
    }
}

} // namespace

void PaintGlyph(QPainter& painter, Glyph glyph, QPointF topLeft, bool enabled) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    if (!enabled) {
        // Embossed: a white copy one pixel down and right under the grey one.
        painter.save();
        painter.translate(1.0, 1.0);
        PaintInColours(painter, glyph, false, Qt::white);
        painter.restore();
    }
    PaintInColours(painter, glyph, enabled, QColor(128, 128, 128));
    painter.restore();
}
