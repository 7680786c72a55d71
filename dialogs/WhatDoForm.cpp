// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/WhatDoForm.h"

TWhatDoForm::TWhatDoForm(QWidget* parent)
    : FramedMessageDialog(
          parent, "WhatDoForm",
          {
              .caption = QStringLiteral("What do I do?"),
              .purpose = QStringLiteral("How to use Wendrake"),
              .clientSize = {361, 289},
              .memo = {0, 0, 361, 233},
              .readOnly = true,
              .lines =
                  {
                      "To find the day of the week for either a past or future date: ",
                      "",
                      "1) Select a month in the \"Month\" list box by highlighting",
                      "the appropriate month with the mouse.",
                      "",
                      "2) Select a date from the \"Date\" list box by highlighting",
                      "the appropriate date with the mouse.",
                      "",
                      "3) Enter the year in the \"Enter a Year between 1901 and ",
                      "2099\" text box.",
                      "",
                      "4) Click the OK button. The answer will appear near the ",
                      "bottom of the form.",
                      "",
                      "To exit Wendrake:",
                      "Click the \"Cancel\" button.",
                      "",
                  },
              .okButton = {136, 244, 77, 27},
              .bevel = false,
              .alert = false,
          }) {}
