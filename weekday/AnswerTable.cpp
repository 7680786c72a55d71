#include "AnswerTable.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

struct AnswerRow {
    std::array<std::int16_t, 6> dayNumbers; // unused places are 0, which no row answers
    Answer answer;
};

// Held as the explicit sets of day numbers, one row per weekday.
constexpr std::array<AnswerRow, 7> kAnswerTable{{
    {{2, 9, 16, 23, 30, 37}, {"Was/is/will be a Monday.", {0, 0, 255}}},
    {{3, 10, 17, 24, 31}, {"Was/is/will be a Tuesday.", {0, 128, 128}}},
    {{4, 11, 18, 25, 32}, {"Was/is/will be a Wednesday.", {0, 128, 0}}},
    {{5, 12, 19, 26, 33}, {"Was/is/will be a Thursday.", {0, 255, 255}}},
    {{6, 13, 20, 27, 34}, {"Was/is/will be a Friday.", {255, 0, 0}}},
    {{7, 14, 21, 28, 35}, {"Was/is/will be a Saturday.", {255, 0, 255}}},
    {{1, 8, 15, 22, 29, 36}, {"Was/is/will be a Sunday.", {255, 255, 0}}},
}};

} // namespace

std::optional<Answer> AnswerFor(std::int16_t dayNumber) {
    if (dayNumber == 0) {
        return std::nullopt;
    }
    for (const AnswerRow& row : kAnswerTable) {
        if (std::ranges::find(row.dayNumbers, dayNumber) != row.dayNumbers.end()) {
            return row.answer;
        }
    }
    return std::nullopt;
}
