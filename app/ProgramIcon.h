// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program's icon for every window, from its PNG renderings at the sizes window
// managers show.
QIcon ProgramWindowIcon();
