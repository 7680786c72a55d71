// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/YearToInt.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::int32_t kMagnitudeLimit = 32768; // -32768 is the only value this large

std::optional<int> DigitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9') {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    if (value < 0 || value >= base) {
        return std::nullopt;
    }
    return value;
}

// The value of a non-empty run of digits that fills the whole text.
std::int32_t Magnitude(std::u16string_view digits, int base) {
    if (digits.empty()) {
        throw YearTextError();
    }
    std::int32_t magnitude = 0;
    for (const char16_t c : digits) {
        const auto digit = DigitValue(c, base);
        if (!digit) {
            throw YearTextError();
        }
        magnitude = magnitude * base + *digit;
        if (magnitude > kMagnitudeLimit) {
            throw YearTextError();
        }
    }
    return magnitude;
}

} // namespace

std::int16_t YearToInt(std::u16string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));

    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }

    int base = 10;
    if (!text.empty() && text.front() == u'$') {
        base = 16;
        text.remove_prefix(1);
    }

    const std::int32_t value = negative ? -Magnitude(text, base) : Magnitude(text, base);
    if (value > INT16_MAX) {
        throw YearTextError();
    }
    return static_cast<std::int16_t>(value);
}
