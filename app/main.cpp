#include "BlockedWindowClicks.h"
#include "BlockedWindowFocus.h"
#include "FocusChangeActivation.h"
#include "FocusToldWhenAccessibilityStarts.h"
#include "WendrakeForm.h"
#include "WindowSet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const BlockedWindowClicks blockedWindowClicks;
    const BlockedWindowFocus blockedWindowFocus;
    const FocusToldWhenAccessibilityStarts focusTold;
    StopActivationOnFocusChange();
    const WindowSet windows;
    WendrakeForm->show();
    return QApplication::exec();
}
