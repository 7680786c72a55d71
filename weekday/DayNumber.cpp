// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/DayNumber.h"

std::int16_t DayNumber = 0;
