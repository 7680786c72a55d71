// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// libFuzzer target: YearToInt against the plainly written reference, on any text.
#include "ReferenceYearToInt.h"
#include "weekday/YearToInt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Each byte is one character, so that the fuzzer works in the ASCII range where the rules
// live; 0xFF takes the next two bytes as any UTF-16 code unit.
std::u16string TextOf(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            text.push_back(static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]));
            i += 2;
        } else {
            text.push_back(data[i]);
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = TextOf(data, size);
    std::optional<int> converted;
    try {
        converted = YearToInt(text);
    } catch (const YearTextError&) {
    }
    if (converted != ReferenceYearToInt(text)) {
        std::fprintf(stderr, "YearToInt and the reference disagree\n");
        std::abort();
    }
    return 0;
}
