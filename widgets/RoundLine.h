#pragma once

#include <QPainterPath>
#include <QPolygonF>

// The outline of what a round-capped, round-joined pen of this width draws along the
// points (at least two, none the same as the one before it, and no segment folding
// straight back along the one before), to be filled with the winding rule. Stroking such a pen goes
// through Qt's stroker and its trigonometry, which at the first paint brings in libm's
// tables; this outline is built with square roots alone.
QPainterPath RoundLine(const QPolygonF& points, qreal width);
