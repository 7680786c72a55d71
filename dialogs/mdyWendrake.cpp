// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/mdyWendrake.h"

#include "weekday/OkCommandWindow.h"

TmdyWendrake::TmdyWendrake(QWidget* parent)
    : FramedMessageDialog(
          parent, WindowNameOf(Refusal::MissingInput),
          {
              .caption = QStringLiteral("You forgot something"),
              .purpose = QStringLiteral("Missing input"),
              .clientSize = kClientSize,
              .memo = {64, 56, 185, 65},
              .readOnly = true,
              .lines = {"You must first select a month, ", "a date, and enter a year",
                        "before you select the OK ", "button. "},
              .okButton = kOkButton,
              .bevel = true,
              .alert = true,
          }) {}
