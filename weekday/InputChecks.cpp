// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/InputChecks.h"

#include "weekday/YearRange.h"

namespace {

constexpr int kFebruary = 1;
constexpr int kDay29 = 28; // date indices count from 0
constexpr int kDay30 = 29;

bool YearOutOfRange(std::int16_t year) { return year < kFirstYear || year > kLastYear; }

bool ThirtyOneDaysInThirtyDayMonth(int monthIndex, int dateIndex) {
    constexpr int kApril = 3, kJune = 5, kSeptember = 8, kNovember = 10;
    const bool thirtyDayMonth = monthIndex == kApril || monthIndex == kJune ||
                                monthIndex == kSeptember || monthIndex == kNovember;
    return thirtyDayMonth && dateIndex > kDay30;
}

// Divisibility by 4 alone is the whole Gregorian rule within 1901-2099, which the year
// check has already ensured.
bool FebruaryTooLong(std::int16_t year, int monthIndex, int dateIndex) {
    if (monthIndex != kFebruary) {
        return false;
    }
    return dateIndex >= kDay30 || (dateIndex == kDay29 && year % 4 != 0);
}

} // namespace

bool InputMissing(std::u16string_view yearText, int monthIndex, int dateIndex) {
    return yearText.empty() || monthIndex == -1 || dateIndex == -1;
}

std::optional<Refusal> RefusalOf(std::int16_t year, int monthIndex, int dateIndex) {
    if (YearOutOfRange(year)) {
        return Refusal::YearOutOfRange;
    }
    if (ThirtyOneDaysInThirtyDayMonth(monthIndex, dateIndex)) {
        return Refusal::DayPastThirtyDayMonth;
    }
    if (FebruaryTooLong(year, monthIndex, dateIndex)) {
        return Refusal::DayPastFebruary;
    }
    return std::nullopt;
}
