// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/AnswerTable.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The day numbers of each weekday, written out as explicit sets.
constexpr std::int16_t kSundays[] = {1, 8, 15, 22, 29, 36};
constexpr std::int16_t kMondays[] = {2, 9, 16, 23, 30, 37};
constexpr std::int16_t kTuesdays[] = {3, 10, 17, 24, 31};
constexpr std::int16_t kWednesdays[] = {4, 11, 18, 25, 32};
constexpr std::int16_t kThursdays[] = {5, 12, 19, 26, 33};
constexpr std::int16_t kFridays[] = {6, 13, 20, 27, 34};
constexpr std::int16_t kSaturdays[] = {7, 14, 21, 28, 35};

struct AnswerRow {
    std::span<const std::int16_t> dayNumbers;
    Answer answer;
};

// One row per weekday, in the order of the weekday codes.
constexpr std::array<AnswerRow, kWeekdayCount> kAnswerTable{{
    {kSundays, {"Was/is/will be a Sunday.", {255, 255, 0}}},
    {kMondays, {"Was/is/will be a Monday.", {0, 0, 255}}},
    {kTuesdays, {"Was/is/will be a Tuesday.", {0, 128, 128}}},
    {kWednesdays, {"Was/is/will be a Wednesday.", {0, 128, 0}}},
    {kThursdays, {"Was/is/will be a Thursday.", {0, 255, 255}}},
    {kFridays, {"Was/is/will be a Friday.", {255, 0, 0}}},
    {kSaturdays, {"Was/is/will be a Saturday.", {255, 0, 255}}},
}};

// Day number 1 is a Sunday, so the row of weekday code w starts at w + 1.
constexpr bool RowsFollowTheWeekdayCodes() {
    for (int weekday = 0; weekday < kWeekdayCount; ++weekday) {
        if (kAnswerTable[weekday].dayNumbers.front() != weekday + 1) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheWeekdayCodes());

} // namespace

std::optional<Answer> AnswerFor(std::int16_t dayNumber) {
    for (const AnswerRow& row : kAnswerTable) {
        if (std::ranges::find(row.dayNumbers, dayNumber) != row.dayNumbers.end()) {
            return row.answer;
        }
    }
    return std::nullopt;
}

Rgb WeekdayColour(WeekdayCode weekday) { return kAnswerTable.at(weekday).answer.colour; }
