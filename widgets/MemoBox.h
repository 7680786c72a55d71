#pragma once

#include <QPlainTextEdit>

// A multi-line text box of fixed lines: word wrap, no scroll bars, Tab moves the focus on.
// Read-only, it still keeps Enter for itself rather than pressing the dialog's button.
// The lines are laid out when the box is first shown, not while the program starts.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoBox(const QStringList& lines, const QColor& background, QWidget* parent);

    QStringList lines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillOnce();

    QStringList initialLines_;
    bool filled_ = false;
};
