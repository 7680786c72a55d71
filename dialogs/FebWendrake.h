// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/FramedMessageDialog.h"

// Refuses an input: February 29 outside a leap year, or February 30 or 31.
class TFebWendrake : public FramedMessageDialog {
    Q_OBJECT

public:
    explicit TFebWendrake(QWidget* parent);
};
