#pragma once

#include <QDialog>
#include <QPointer>

// A secondary window that is only hidden when closed. It opens at its first position the
// first time and later where it was when it was last hidden, with the focus where it was
// then; Escape does not close it.
class RememberingDialog : public QDialog {
    Q_OBJECT

public:
    // A dialog frame: title bar with the caption, system menu and close button, and no
    // minimise or maximise box (Qt tells the window manager through the Motif hints).
    static constexpr Qt::WindowFlags kDialogFrame =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

    void setVisible(bool visible) override;

protected:
    explicit RememberingDialog(QWidget* parent, Qt::WindowFlags flags);

    // Where the window first opens; centred on the screen unless a subclass says otherwise.
    virtual QPoint firstPosition() const;

    void keyPressEvent(QKeyEvent* event) override;

private:
    bool shownBefore_ = false;
    QPoint lastPosition_;
    QPointer<QWidget> lastFocus_;
};
