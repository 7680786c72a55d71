// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/OkCommand.h"

#include "weekday/AnswerTable.h"
#include "weekday/DayNumber.h"
#include "weekday/FirstWeekdayTable.h"
#include "weekday/InputChecks.h"
#include "weekday/YearToInt.h"

namespace {
constexpr int kJuly = 6;
}

void OkCommand::run() {
    bool failed = false;
    try {
        runSteps();
    } catch (...) {
        failed = true; // whatever failed, the user is told the same way
    }
    // Outside the handler, so that the dialog's event loop does not run inside it.
    if (failed) {
        takeErrorPath();
    }
}

void OkCommand::runSteps() {
    const std::u16string yearText = window_.yearText();
    const int month = window_.monthIndex();
    const int date = window_.dateIndex();

    if (InputMissing(yearText, month, date)) {
        refuse(Refusal::MissingInput);
        return;
    }
    const std::int16_t year = YearToInt(yearText);
    if (const auto refusal = RefusalOf(year, month, date)) {
        refuse(*refusal);
        return;
    }

    const auto weekday = month <= kJuly ? FindFirstWeekday(month, year) : OKbutt2(year);
    if (!weekday) {
        return; // the checks let through only dates the table holds
    }
    DayNumber = static_cast<std::int16_t>(*weekday + date + 1);
    ShowAnswer();
    window_.announceAnswer();
}

std::optional<WeekdayCode> OkCommand::OKbutt2(std::int16_t year) {
    return FindFirstWeekday(window_.monthIndex(), year);
}

// A refusal shows the answer of the last successful command again, which is what the
// window already shows; it is not announced again, as it does not answer this command.
void OkCommand::refuse(Refusal refusal) {
    window_.beep();
    window_.showRefusal(refusal);
    ShowAnswer();
}

void OkCommand::takeErrorPath() {
    window_.beep();
    window_.showRefusal(Refusal::YearNotANumber);
    window_.setYearText(u"");
    window_.setMonthIndex(-1);
    window_.setDateIndex(-1);
}

void OkCommand::ShowAnswer() {
    if (const auto answer = AnswerFor(DayNumber)) {
        window_.setAnswerLine(answer->sentence);
        window_.setWindowColour(answer->colour);
    }
}
