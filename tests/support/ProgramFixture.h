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
};
