// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/RememberingDialog.h"

class GlyphButton;
class QLabel;

// The about box: the program's name, version and a word about it, shown without modality.
class TAboutBox : public RememberingDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent);

    // Shows the box, or brings it to the front when it is already open, and activates it.
    void bringToFront();

public slots:
    void OKButtonClick();

protected:
    bool event(QEvent* event) override;

private:
    void sizeTexts();

    QWidget* Panel1 = nullptr;
    QWidget* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    GlyphButton* OKButton = nullptr;
};
