#include "RoundLine.h"

#include <cmath>

namespace {

QPointF Turned(QPointF v) { return {-v.y(), v.x()}; } // a quarter turn

qreal Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

QPointF Unit(QPointF v) { return v / std::sqrt(QPointF::dotProduct(v, v)); }

// Continues the path along the circle round centre from direction `from` to direction
// `to` (unit vectors less than half a turn apart) as one cubic, the handle length worked
// out from the angle's cosine and sine alone.
void ArcTo(QPainterPath& path, QPointF centre, QPointF from, QPointF to, qreal radius) {
    const qreal sine = Cross(from, to);
    const qreal tanHalf = std::abs(sine) / (1.0 + QPointF::dotProduct(from, to));
    const qreal tanQuarter = tanHalf / (1.0 + std::sqrt(1.0 + tanHalf * tanHalf));
    const qreal handle = 4.0 / 3.0 * tanQuarter * radius * (sine < 0 ? -1.0 : 1.0);
    path.cubicTo(centre + radius * from + handle * Turned(from),
                 centre + radius * to - handle * Turned(to), centre + radius * to);
}

// Adds one side of a round line along the points and the round end after the last point.
void SideAndEnd(QPainterPath& outline, const QPolygonF& points, qreal radius) {
    QPointF along = Unit(points[1] - points[0]);
    for (qsizetype i = 1; i < points.size(); ++i) {
        outline.lineTo(points[i] + radius * Turned(along));
        if (i + 1 == points.size()) {
            break;
        }
        const QPointF next = Unit(points[i + 1] - points[i]);
        if (Cross(along, next) < 0) { // this side is the outside of the bend
            ArcTo(outline, points[i], Turned(along), Turned(next), radius);
        } else { // the inside: through the point itself, as Qt's own stroker does
            outline.lineTo(points[i]);
            outline.lineTo(points[i] + radius * Turned(next));
        }
        along = next;
    }
    ArcTo(outline, points.last(), Turned(along), along, radius);
    ArcTo(outline, points.last(), along, -Turned(along), radius);
}

} // namespace

QPainterPath RoundLine(const QPolygonF& points, qreal width) {
    const qreal radius = width / 2.0;
    QPainterPath outline(points[0] + radius * Turned(Unit(points[1] - points[0])));
    outline.setFillRule(Qt::WindingFill);
    SideAndEnd(outline, points, radius);
    QPolygonF back(points.crbegin(), points.crend());
    SideAndEnd(outline, back, radius);
    outline.closeSubpath();
    return outline;
}
