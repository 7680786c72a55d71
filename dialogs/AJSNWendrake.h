// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/FramedMessageDialog.h"

// Refuses an input: day 31 in April, June, September or November.
class TAJSNWendrake : public FramedMessageDialog {
    Q_OBJECT

public:
    explicit TAJSNWendrake(QWidget* parent);
};
