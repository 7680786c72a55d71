// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/FebWendrake.h"

#include "weekday/OkCommandWindow.h"

TFebWendrake::TFebWendrake(QWidget* parent)
    : FramedMessageDialog(
          parent, WindowNameOf(Refusal::DayPastFebruary),
          {
              .caption = QStringLiteral("February is a short month"),
              .purpose = QStringLiteral("February too long"),
              .clientSize = kClientSize,
              .memo = {56, 40, 201, 105},
              .readOnly = false,
              .lines = {"February only has 28 days per", "month, except on leap years",
                        "when it has 29. Leap years are", "those evenly divisible by four",
                        "(no remainder); however, years ", "ending in hundreds are leap",
                        "years only if divisible by 400."},
              .okButton = kOkButton,
              .bevel = true,
              .alert = true,
          }) {}
