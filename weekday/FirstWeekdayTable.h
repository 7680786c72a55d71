// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/WeekdayCode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The years 1901-2099 whose month begins on one weekday.
class YearList {
public:
    static constexpr std::size_t kCapacity = 29;

    constexpr void add(std::int16_t year) { years_[count_++] = year; }
    constexpr bool contains(std::int16_t year) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (years_[i] == year) {
                return true;
            }
        }
        return false;
    }
    constexpr std::size_t size() const { return count_; }
    constexpr std::int16_t operator[](std::size_t i) const { return years_[i]; }

private:
    std::array<std::int16_t, kCapacity> years_{};
    std::size_t count_ = 0;
};

// For one month: the list of years for each weekday code.
using MonthYearLists = std::array<YearList, kWeekdayCount>;

// For each month index 0 (January) ... 11 (December): seven year lists, one per weekday
// code. Built once, at compile time, and never changed.
extern const std::array<MonthYearLists, kMonthCount> FirstWeekdayTable;

// The weekday on which the month begins in that year: the code of the list that holds the
// year. Nothing when the month or year lies outside the table.
std::optional<WeekdayCode> FindFirstWeekday(int monthIndex, std::int16_t year);
