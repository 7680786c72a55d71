// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "accessibility/AccessibleFactories.h"

#include "accessibility/AccessibleAnswerLine.h"
#include "accessibility/AccessibleDialog.h"

#include <QAccessible>

void InstallAccessibleFactories() {
    QAccessible::installFactory(AccessibleDialog::create);
    QAccessible::installFactory(AccessibleAnswerLine::create);
}
