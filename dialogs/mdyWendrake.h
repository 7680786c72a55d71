// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/FramedMessageDialog.h"

// Refuses an input: a month, a date or the year is missing.
class TmdyWendrake : public FramedMessageDialog {
    Q_OBJECT

public:
    explicit TmdyWendrake(QWidget* parent);
};
