// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>

// The year text's rules written out plainly, apart from the program's own conversion, to
// judge it: spaces, an optional sign, "$" and hex digits or decimal digits, nothing else,
// and a value that fits a signed 16-bit integer.
inline std::optional<int> ReferenceYearToInt(std::u16string_view text) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c > 0x7f) {
            return std::nullopt; // no character outside ASCII belongs to a number
        }
        ascii.push_back(static_cast<char>(c));
    }
    static const std::regex format(R"(^ *([+-]?)(\$([0-9A-Fa-f]+)|([0-9]+))$)");
    std::smatch parts;
    if (!std::regex_match(ascii, parts, format)) {
        return std::nullopt;
    }
    const bool hex = parts[3].matched;
    std::string digits = hex ? parts[3].str() : parts[4].str();
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 5) {
        return std::nullopt;
    }
    const long value = std::stol(digits, nullptr, hex ? 16 : 10) * (parts[1] == "-" ? -1 : 1);
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
