// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/Glyph.h"
#include "widgets/MemoBox.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

// Shows the window, if it is hidden, and waits until it has the keyboard.
inline bool ShowActive(QWidget* window) {
    window->show();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The first line of a shown text box that does not show whole, wrapped onto a second line
// or cut off at the bottom; nothing when every line fits.
inline std::optional<QString> LineThatDoesNotFit(const MemoBox& box) {
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() != 1) {
            return block.text();
        }
    }
    QTextCursor end(box.document()->lastBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    if (box.cursorRect(end).bottom() >= box.viewport()->height() ||
        box.verticalScrollBar()->maximum() != 0) {
        return box.document()->lastBlock().text();
    }
    return std::nullopt;
}

// How thick the dark frame around `rect` in `image` is: the shortest run of dark pixels
// from the edge inwards, over the middles of the four sides.
inline int DarkFrameThickness(const QImage& image, const QRect& rect) {
    const auto dark = [&image](QPoint p) {
        return qGray(image.pixel(p)) < 80;
    };
    const QPoint centre = rect.center();
    const std::pair<QPoint, QPoint> sides[] = {
        {{rect.left(), centre.y()}, {1, 0}},
        {{rect.right(), centre.y()}, {-1, 0}},
        {{centre.x(), rect.top()}, {0, 1}},
        {{centre.x(), rect.bottom()}, {0, -1}},
    };
    int thinnest = rect.width();
    for (const auto& [edge, inwards] : sides) {
        int run = 0;
        while (run < 8 && dark(edge + inwards * run)) {
            ++run;
        }
        thinnest = std::min(thinnest, run);
    }
    return thinnest;
}

// Where a button's glyph is drawn, found in the button's picture: the top left corner at
// which each opaque pixel of the glyph, drawn alone, shows; nothing when it shows nowhere.
inline std::optional<QPoint> WhereGlyphIsDrawn(const QImage& button, Glyph glyph) {
    QImage alone(kGlyphSize, kGlyphSize, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    {
        QPainter painter(&alone);
        PaintGlyph(painter, glyph, QPointF(0, 0), true);
    }
    QList<QPoint> opaque;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            if (qAlpha(alone.pixel(x, y)) == 255) {
                opaque << QPoint(x, y);
            }
        }
    }
    const auto showsAt = [&](QPoint corner) {
        return std::all_of(opaque.begin(), opaque.end(), [&](QPoint p) {
            return qRgb(qRed(button.pixel(corner + p)), qGreen(button.pixel(corner + p)),
                        qBlue(button.pixel(corner + p))) ==
                   qRgb(qRed(alone.pixel(p)), qGreen(alone.pixel(p)), qBlue(alone.pixel(p)));
        });
    };
    for (int y = 0; y + kGlyphSize <= button.height(); ++y) {
        for (int x = 0; x + kGlyphSize <= button.width(); ++x) {
            if (showsAt({x, y})) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// The box around the caption's dark pixels: right of column `from`, kept clear of the
// button's border and of the frames drawn around it.
inline QRect CaptionInk(const QImage& button, int from) {
    constexpr int kClear = 5;
    QRect ink;
    for (int y = kClear; y < button.height() - kClear; ++y) {
        for (int x = from; x < button.width() - kClear; ++x) {
            if (qGray(button.pixel(x, y)) < 100) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Where a glyph button's glyph and caption are drawn, measured in its picture.
struct DrawnButton {
    QPoint glyph;  // the glyph's top left corner
    QRect caption; // the caption's ink
    QString text() const {
        return QString("glyph at %1,%2, caption %3-%4")
            .arg(glyph.x())
            .arg(glyph.y())
            .arg(caption.left())
            .arg(caption.right());
    }
};

inline std::optional<DrawnButton> MeasureDrawnButton(QWidget& button, Glyph glyph) {
    const QImage image = button.grab().toImage();
    const std::optional<QPoint> drawn = WhereGlyphIsDrawn(image, glyph);
    if (!drawn) {
        return std::nullopt;
    }
    return DrawnButton{*drawn, CaptionInk(image, drawn->x() + kGlyphSize)};
}
