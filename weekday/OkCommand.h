// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/OkCommandWindow.h"
#include "weekday/WeekdayCode.h"

#include <cstdint>
#include <optional>

// The main window's OK command: reads the date, refuses bad input with a beep and a dialog,
// or stores the day number and shows the answer.
class OkCommand {
public:
    explicit OkCommand(OkCommandWindow& window)
        : window_(window) {}

    // Never lets a failure out: a year text that does not convert takes the error path.
    void run();

private:
    void runSteps();
    // First weekday of the month for August to December; January to July are searched
    // by runSteps itself.
    std::optional<WeekdayCode> OKbutt2(std::int16_t year);
    void refuse(Refusal refusal);
    void takeErrorPath();
    void ShowAnswer();

    OkCommandWindow& window_;
};
