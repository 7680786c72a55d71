#pragma once

// 0 = Sunday, 1 = Monday, ... 6 = Saturday.
using WeekdayCode = int;

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;
inline constexpr int kMonthCount = 12;
inline constexpr int kWeekdayCount = 7;
