// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

// Has Qt make the program's own accessible interfaces, for its dialogs and its answer line.
// Called once, before the first window is made: Qt asks the factories only for an object it
// has no interface for yet, and keeps each factory once however often it is installed.
void InstallAccessibleFactories();
