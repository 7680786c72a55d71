// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/NormalPlace.h"

#include <QDialog>
#include <QPointer>

// A secondary window that is only hidden when closed. It opens at its first position the
// first time and later as it was when it was last hidden: at the same place and size,
// maximised if it was, with the focus where it was then. Escape does not close it.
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

    // The background in the desktop's button-face colour and the texts on it black, or, where
    // black would not be readable on that face (a dark palette), white.
    void useButtonFaceColours();

    // Where the window's frame first stands, for a frame of these margins: centred on the
    // screen unless a subclass says otherwise.
    virtual QPoint firstPosition(const QMargins& frame) const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeForShowing();
    void rememberPlace();
    void recordNormalPlace();
    void moved(bool sameChange);
    void stateChanged(Qt::WindowStates old);
    void placeExactlyOnceFramed();
    void restoreStateOnceShown();

    bool shownBefore_ = false;
    bool firstPlacePending_ = false;
    // The client area while the window is neither maximised nor full screen, and the state
    // it was hidden in.
    NormalPlace normalPlace_;
    Qt::WindowStates hiddenState_;
    Qt::WindowStates stateToRestore_;
    // Qt tells one change of size and place as a resize and then a move.
    bool resizedLast_ = false;
    QPointer<QWidget> lastFocus_;
};
