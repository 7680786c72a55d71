// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>

// A multi-line text box of fixed lines: word wrap, no scroll bars, Tab moves the focus on.
// Read-only, it still keeps Enter for itself rather than pressing the dialog's button.
//
// The box lays its text out, in its window's font, only when it is first shown: a text box
// lays out its document as it is made and again at each change of font, and done at
// start-up for all the dialogs, that costs private memory and instructions to the main
// window's first frame (docs/benchmarks.md), for dialogs that may never open.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoBox(const QStringList& lines, const QColor& background, QWidget* parent);

    // The box's text, also before it is first shown.
    QString text() const;

    // Makes the box's text the description of the window, now and after each change:
    // screen readers read a window's description when it opens, and so read the message even
    // when the box is disabled and cannot take the focus.
    void describe(QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.4's QWidgetTextControl::insertFromMimeData reads the first of the offered formats
    // without asking whether there is one, and so crashes on a paste or drop that offers
    // none: the clipboard of an X session before anything was copied, or after the program
    // that copied has ended. Qt 6.8 asks first.
    void insertFromMimeData(const QMimeData* source) override;
#endif

private:
    void takeTextAndFont();

    QString unshownText_; // until the box is first shown
};
