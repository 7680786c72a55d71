// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/WeekdayCode.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct Answer {
    std::string_view sentence;
    Rgb colour;
};

// The sentence and window colour for a day number; nothing for 0 and for numbers above 37,
// which no date gives.
std::optional<Answer> AnswerFor(std::int16_t dayNumber);

// The colour the window takes for a weekday.
Rgb WeekdayColour(WeekdayCode weekday);
