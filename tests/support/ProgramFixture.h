// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "MainWindowDriver.h"
#include "ModalRecorder.h"

// What the widget suites start from: the program's windows created as at start-up with the
// main window shown, its controls found by name, and a stand-in user who records every beep
// and modal dialog and closes each dialog as it opens.
class ProgramFixture {
    std::unique_ptr<WindowSet> windows_ = StartWindows();

public:
    MainWindowDriver ui; // after the windows, which it finds
    ModalRecorder user;

    ProgramFixture() { ui.form->setAlertSound(user.beeper()); }

    // Hides every window but the main one, for each suite's cleanup(): a test that fails
    // half-way leaves nothing open for the next, which would otherwise find its window
    // already shown and never see it open.
    static void hideOtherWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != WendrakeForm && window->isVisible()) {
                window->hide();
            }
        }
    }
};
