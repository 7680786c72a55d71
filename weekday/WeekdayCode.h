// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

// 0 = Sunday, 1 = Monday, ... 6 = Saturday.
using WeekdayCode = int;

inline constexpr int kMonthCount = 12;
inline constexpr int kWeekdayCount = 7;
