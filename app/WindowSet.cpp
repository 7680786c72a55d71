// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "app/WindowSet.h"

#include "app/ProgramIcon.h"
#include "app/WendrakeForm.h"
#include "desktop/MinimisedWindowRestorer.h"
#include "dialogs/AJSNWendrake.h"
#include "dialogs/AboutBox.h"
#include "dialogs/FebWendrake.h"
#include "dialogs/NoLettersForm.h"
#include "dialogs/WhatDoForm.h"
#include "dialogs/YearWendrake.h"
#include "dialogs/mdyWendrake.h"
#include "widgets/Fonts.h"

#include <QApplication>

TWendrakeForm* WendrakeForm = nullptr;
TAboutBox* AboutBox = nullptr;
TWhatDoForm* WhatDoForm = nullptr;
TmdyWendrake* mdyWendrake = nullptr;
TYearWendrake* YearWendrake = nullptr;
TAJSNWendrake* AJSNWendrake = nullptr;
TFebWendrake* FebWendrake = nullptr;
TNoLettersForm* NoLettersForm = nullptr;

// The window classes, the references and the windows' object names are names the design
// requires, kept as they are (docs/development.md, "Names"): mdyWendrake is the month/day/year
// message, AJSNWendrake the "April, June, September, November" one.
WindowSet::WindowSet() {
    // Every window sets its own fonts; the menu bar takes the main window's, so that no
    // second font family is loaded for it alone.
    QApplication::setFont(Fonts::system());
    QApplication::setWindowIcon(ProgramWindowIcon());
    mainWindow_ = std::make_unique<TWendrakeForm>();
    WendrakeForm = mainWindow_.get();
    AboutBox = new TAboutBox(WendrakeForm);
    WhatDoForm = new TWhatDoForm(WendrakeForm);
    mdyWendrake = new TmdyWendrake(WendrakeForm);
    YearWendrake = new TYearWendrake(WendrakeForm);
    AJSNWendrake = new TAJSNWendrake(WendrakeForm);
    FebWendrake = new TFebWendrake(WendrakeForm);
    NoLettersForm = new TNoLettersForm(WendrakeForm);
    minimisedWindowRestorer_ = std::make_unique<MinimisedWindowRestorer>(
        *WendrakeForm, QList<QWidget*>{AboutBox, WhatDoForm, mdyWendrake, YearWendrake,
                                       AJSNWendrake, FebWendrake, NoLettersForm});
}

QDialog* WindowFor(Refusal refusal) {
    switch (refusal) {
    case Refusal::MissingInput:
        return mdyWendrake;
    case Refusal::YearNotANumber:
        return NoLettersForm;
    case Refusal::YearOutOfRange:
        return YearWendrake;
    case Refusal::DayPastThirtyDayMonth:
        return AJSNWendrake;
    case Refusal::DayPastFebruary:
        return FebWendrake;
    }
    return nullptr;
}

WindowSet::~WindowSet() {
    minimisedWindowRestorer_.reset();
    mainWindow_.reset();
    WendrakeForm = nullptr;
    AboutBox = nullptr;
    WhatDoForm = nullptr;
    mdyWendrake = nullptr;
    YearWendrake = nullptr;
    AJSNWendrake = nullptr;
    FebWendrake = nullptr;
    NoLettersForm = nullptr;
}
