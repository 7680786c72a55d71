// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/AnswerTable.h"
#include "weekday/Refusal.h"

#include <string>
#include <string_view>

// What the OK command needs of the main window. An index is -1 when nothing is selected;
// setting -1 clears the selection.
class OkCommandWindow {
public:
    virtual int monthIndex() const = 0;
    virtual void setMonthIndex(int index) = 0;
    virtual int dateIndex() const = 0;
    virtual void setDateIndex(int index) = 0;
    virtual std::u16string yearText() const = 0;
    virtual void setYearText(std::u16string_view text) = 0;
    virtual void setAnswerLine(std::string_view sentence) = 0;
    // Tells assistive technology that the answer line shows the answer to this command, also
    // when it is the sentence that was there before.
    virtual void announceAnswer() = 0;
    virtual void setWindowColour(Rgb colour) = 0;
    // Shows the window that explains the refusal, modal; returns when it has been closed,
    // however that was done.
    virtual void showRefusal(Refusal refusal) = 0;
    virtual void beep() = 0;

protected:
    ~OkCommandWindow() = default;
};

// The name of the window that explains a refusal, as the window set and the window itself
// carry it: names the design requires (docs/development.md, "Names").
constexpr std::string_view WindowNameOf(Refusal refusal) {
    switch (refusal) {
    case Refusal::MissingInput:
        return "mdyWendrake";
    case Refusal::YearNotANumber:
        return "NoLettersForm";
    case Refusal::YearOutOfRange:
        return "YearWendrake";
    case Refusal::DayPastThirtyDayMonth:
        return "AJSNWendrake";
    case Refusal::DayPastFebruary:
        return "FebWendrake";
    }
    return {};
}
