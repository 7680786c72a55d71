#include "dialogs/mdyWendrake.h"

#include "weekday/MessageDialog.h"

TmdyWendrake::TmdyWendrake(QWidget* parent)
    : FramedMessageDialog(
          parent, NameOf(MessageDialog::mdyWendrake),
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
