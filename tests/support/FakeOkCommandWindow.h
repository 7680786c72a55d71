// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/OkCommandWindow.h"

#include <string>
#include <vector>

// Stands in for the main window: holds the inputs and records what the command did to it.
class FakeOkCommandWindow : public OkCommandWindow {
public:
    int month = -1;
    int date = -1;
    std::u16string year;
    std::string answerLine;
    Rgb colour{192, 192, 192};
    int announcements = 0;
    // Every beep and dialog, in order: "beep" or the name of the window
    // that explains a refusal.
    std::vector<std::string> events;

    int monthIndex() const override { return month; }
    void setMonthIndex(int index) override { month = index; }
    int dateIndex() const override { return date; }
    void setDateIndex(int index) override { date = index; }
    std::u16string yearText() const override { return year; }
    void setYearText(std::u16string_view text) override { year = text; }
    void setAnswerLine(std::string_view sentence) override { answerLine = sentence; }
    void announceAnswer() override { ++announcements; }
    void setWindowColour(Rgb c) override { colour = c; }
    void showRefusal(Refusal refusal) override { events.emplace_back(WindowNameOf(refusal)); }
    void beep() override { events.emplace_back("beep"); }
};
