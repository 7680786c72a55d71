#pragma once

#include <QPlainTextEdit>

// A multi-line text box of fixed lines: word wrap, no scroll bars, Tab moves the focus on.
// Read-only, it still keeps Enter for itself rather than pressing the dialog's button.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoBox(const QStringList& lines, const QColor& background, QWidget* parent);

    // Makes the box's text, as it stands, the description of the window: screen readers read
    // a window's description when it opens, and so read the message even when the box is
    // disabled and cannot take the focus.
    void describe(QWidget* window);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Until the box is first shown: a text box lays its text out as soon as it has it, and
    // again at each change of font, which would fall on the program's start for windows
    // that may never open.
    QString unshownText_;
};
