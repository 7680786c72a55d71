// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// Weekday code of the month's first day plus the day of the month, as the last successful
// OK command left it; 0 until then. Written only by that command.
extern std::int16_t DayNumber;
