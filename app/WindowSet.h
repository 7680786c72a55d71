// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weekday/Refusal.h"

#include <memory>

class QDialog;

class TWendrakeForm;
class TAboutBox;
class TWhatDoForm;
class TmdyWendrake;
class TYearWendrake;
class TAJSNWendrake;
class TFebWendrake;
class TNoLettersForm;
class MinimisedWindowRestorer;

// The program's windows, reachable for the whole run.
extern TWendrakeForm* WendrakeForm;
extern TAboutBox* AboutBox;
extern TWhatDoForm* WhatDoForm;
extern TmdyWendrake* mdyWendrake;
extern TYearWendrake* YearWendrake;
extern TAJSNWendrake* AJSNWendrake;
extern TFebWendrake* FebWendrake;
extern TNoLettersForm* NoLettersForm;

// The window that explains a refusal.
QDialog* WindowFor(Refusal refusal);

// Creates every window the program shows, once, in a fixed order, the main window first;
// the others are its children, hidden until a command shows them. All are destroyed
// together at the end.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    std::unique_ptr<TWendrakeForm> mainWindow_;
    std::unique_ptr<MinimisedWindowRestorer> minimisedWindowRestorer_;
};
