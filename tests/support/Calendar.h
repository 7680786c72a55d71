// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// The standard library's calendar, as the independent judge of every weekday.
inline int ChronoWeekday(int year, int month1, int day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month1)},
                              std::chrono::day{unsigned(day)}};
    return static_cast<int>(weekday{sys_days{date}}.c_encoding()); // 0 = Sunday
}

inline int DaysInMonth(int year, int month1) {
    using namespace std::chrono;
    return static_cast<int>(unsigned(year_month_day_last{
        std::chrono::year{year}, month_day_last{std::chrono::month{unsigned(month1)}}}
                                         .day()));
}

// What the window shows for each weekday code, written out from the weekday's name.
struct ExpectedAnswer {
    const char* sentence;
    int red, green, blue;
};

inline ExpectedAnswer ExpectedAnswerFor(int weekday) {
    static const ExpectedAnswer answers[] = {
        {"Was/is/will be a Sunday.", 255, 255, 0},   {"Was/is/will be a Monday.", 0, 0, 255},
        {"Was/is/will be a Tuesday.", 0, 128, 128},  {"Was/is/will be a Wednesday.", 0, 128, 0},
        {"Was/is/will be a Thursday.", 0, 255, 255}, {"Was/is/will be a Friday.", 255, 0, 0},
        {"Was/is/will be a Saturday.", 255, 0, 255},
    };
    return answers[weekday];
}
