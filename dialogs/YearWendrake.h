// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/FramedMessageDialog.h"

// Refuses an input: the year lies outside 1901 to 2099.
class TYearWendrake : public FramedMessageDialog {
    Q_OBJECT

public:
    explicit TYearWendrake(QWidget* parent);
};
