// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/AJSNWendrake.h"

#include "weekday/OkCommandWindow.h"

TAJSNWendrake::TAJSNWendrake(QWidget* parent)
    : FramedMessageDialog(parent, WindowNameOf(Refusal::DayPastThirtyDayMonth),
                          {
                              .caption = QStringLiteral("Some months have only 30 days"),
                              .purpose = QStringLiteral("Month of thirty days"),
                              .clientSize = kClientSize,
                              .memo = {56, 48, 201, 73},
                              .readOnly = false,
                              .lines = {"April, June, September and ", "November have only 30 days",
                                        "each. Enter a value between",
                                        "1 and 30, inclusive, for these ", "months."},
                              .okButton = kOkButton,
                              .bevel = true,
                              .alert = true,
                          }) {}
