// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

// The kinds of input the OK command refuses, in the order it checks them.
enum class Refusal {
    MissingInput,          // a month, a date or the year is missing
    YearNotANumber,        // the year text does not convert
    YearOutOfRange,        // the year is outside 1901-2099
    DayPastThirtyDayMonth, // day 31 in April, June, September or November
    DayPastFebruary,       // day 30 or 31 in February, or day 29 in a common year
};
