// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/FirstWeekdayTable.h"

#include "weekday/YearRange.h"

namespace {

constexpr int kPeriodYears = 28;

// Weekday of the first of each month, 1901 to 1928. Between 1901 and 2099 every fourth year
// is a leap year and no other, so every later year repeats the row 28 years before it.
constexpr int kPeriod[kPeriodYears][kMonthCount] = {
    {2, 5, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0}, // 1901
    {3, 6, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}, // 1902
    {4, 0, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2}, // 1903
    {5, 1, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}, // 1904
    {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}, // 1905
    {1, 4, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6}, // 1906
    {2, 5, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0}, // 1907
    {3, 6, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2}, // 1908
    {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3}, // 1909
    {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}, // 1910
    {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}, // 1911
    {1, 4, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0}, // 1912
    {3, 6, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}, // 1913
    {4, 0, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2}, // 1914
    {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3}, // 1915
    {6, 2, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}, // 1916
    {1, 4, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6}, // 1917
    {2, 5, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0}, // 1918
    {3, 6, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}, // 1919
    {4, 0, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3}, // 1920
    {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}, // 1921
    {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}, // 1922
    {1, 4, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6}, // 1923
    {2, 5, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}, // 1924
    {4, 0, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2}, // 1925
    {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3}, // 1926
    {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}, // 1927
    {0, 3, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6}, // 1928
};

constexpr std::array<MonthYearLists, kMonthCount> BuildTable() {
    std::array<MonthYearLists, kMonthCount> table{};
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const auto& row = kPeriod[(year - kFirstYear) % kPeriodYears];
        for (int month = 0; month < kMonthCount; ++month) {
            table[month][row[month]].add(static_cast<std::int16_t>(year));
        }
    }
    return table;
}

constexpr bool
EveryListHoldsTwentyEightOrTwentyNineYears(const std::array<MonthYearLists, kMonthCount>& table) {
    for (const auto& month : table) {
        for (const auto& list : month) {
            if (list.size() != 28 && list.size() != 29) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

constinit const std::array<MonthYearLists, kMonthCount> FirstWeekdayTable = BuildTable();

static_assert(EveryListHoldsTwentyEightOrTwentyNineYears(BuildTable()));

std::optional<WeekdayCode> FindFirstWeekday(int monthIndex, std::int16_t year) {
    if (monthIndex < 0 || monthIndex >= kMonthCount) {
        return std::nullopt;
    }
    const MonthYearLists& lists = FirstWeekdayTable[monthIndex];
    for (WeekdayCode weekday = 0; weekday < kWeekdayCount; ++weekday) {
        if (lists[weekday].contains(year)) {
            return weekday;
        }
    }
    return std::nullopt;
}
