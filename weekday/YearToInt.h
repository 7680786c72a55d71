// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

// Thrown by YearToInt for a text that is not a number in its format.
class YearTextError : public std::invalid_argument {
public:
    YearTextError()
        : std::invalid_argument("year text is not a number") {}
};

// Converts the year box's text: leading spaces (not tabs), an optional "+" or "-", then
// either "$" and hexadecimal digits or decimal digits, and nothing after them. The value,
// negated after "-", must fit a signed 16-bit integer. Throws YearTextError otherwise.
std::int16_t YearToInt(std::u16string_view text);
