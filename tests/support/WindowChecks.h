#pragma once

#include "MemoBox.h"

#include <QApplication>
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
