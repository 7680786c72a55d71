#pragma once

#include <QPlainTextEdit>

// A multi-line text box of fixed lines: word wrap, no scroll bars, Tab moves the focus on.
// Read-only, it still keeps Enter for itself rather than pressing the dialog's button.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoBox(const QStringList& lines, const QColor& background, QWidget* parent);

    QStringList lines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
