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
