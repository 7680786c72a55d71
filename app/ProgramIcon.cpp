// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "app/ProgramIcon.h"

QIcon ProgramWindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/wendrake-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
