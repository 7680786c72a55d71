// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>

class QPainter;

enum class Glyph { CheckMark, OpenDoor, QuestionMark };

// Glyphs are drawn from vectors into an 18 x 18 box, so they stay crisp at any scale.
inline constexpr int kGlyphSize = 18;

// Draws the glyph in its colours, or greyed and embossed when disabled.
void PaintGlyph(QPainter& painter, Glyph glyph, QPointF topLeft, bool enabled);
