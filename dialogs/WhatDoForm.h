// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/FramedMessageDialog.h"

// The help window: the four steps of use, shown modally.
class TWhatDoForm : public FramedMessageDialog {
    Q_OBJECT

public:
    explicit TWhatDoForm(QWidget* parent);
};
