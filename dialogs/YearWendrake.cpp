// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/YearWendrake.h"

#include "weekday/OkCommandWindow.h"

TYearWendrake::TYearWendrake(QWidget* parent)
    : FramedMessageDialog(
          parent, WindowNameOf(Refusal::YearOutOfRange),
          {
              .caption = QStringLiteral("Year Out of Range"),
              .purpose = QStringLiteral("Year out of range"),
              .clientSize = kClientSize,
              .memo = {48, 72, 209, 41},
              .readOnly = false,
              .lines = {"You must enter a year between", "    1901 and 2099, inclusive."},
              .okButton = kOkButton,
              .bevel = true,
              .alert = true,
          }) {}
