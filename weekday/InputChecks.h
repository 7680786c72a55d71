// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/Refusal.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Checks run before the year text is converted: true when the year text is empty or no
// month or no date is selected. A text of spaces counts as entered.
bool InputMissing(std::u16string_view yearText, int monthIndex, int dateIndex);

// Checks run on the converted year, in order; the first that fails names the refusal.
std::optional<Refusal> RefusalOf(std::int16_t year, int monthIndex, int dateIndex);
