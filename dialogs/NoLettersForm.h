// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/RememberingDialog.h"

class GlyphButton;
class MemoBox;

// Refuses a year text that is not a number. Unlike the other refusals it has an ordinary
// resizable frame and first opens at a fixed place rather than centred.
class TNoLettersForm : public RememberingDialog {
    Q_OBJECT

public:
    explicit TNoLettersForm(QWidget* parent);

    static constexpr QRect kOuterBounds{273, 104, 264, 232};

public slots:
    void BitBtn1Click();

protected:
    QPoint firstPosition(const QMargins& frame) const override;

private:
    MemoBox* NoLettersMemo = nullptr;
    GlyphButton* BitBtn1 = nullptr;
};
