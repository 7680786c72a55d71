// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/Glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath CheckMarkPath() {
    QPainterPath path;
    path.moveTo(2.5, 9.5);
    path.lineTo(7.0, 14.0);
    path.lineTo(15.5, 3.5);
    return path;
}

void PaintCheckMark(QPainter& painter, const QColor& colour) {
    painter.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CheckMarkPath());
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
    QPainterPath hook;
    hook.moveTo(5.0, 6.0);
    hook.cubicTo(5.0, 1.5, 13.0, 1.5, 13.0, 6.0);
    hook.cubicTo(13.0, 9.0, 9.0, 9.0, 9.0, 12.0);
    painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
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
