#include "accessibility/AccessibleFactories.h"
#include "accessibility/FocusToldWhenAccessibilityStarts.h"
#include "app/WendrakeForm.h"
#include "app/WindowSet.h"
#include "desktop/BlockedWindowClicks.h"
#include "desktop/BlockedWindowFocus.h"
#include "desktop/FocusChangeActivation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const BlockedWindowClicks blockedWindowClicks;
    const BlockedWindowFocus blockedWindowFocus;
    const FocusToldWhenAccessibilityStarts focusTold;
    StopActivationOnFocusChange();
    InstallAccessibleFactories();
    const WindowSet windows;
    WendrakeForm->show();
    return QApplication::exec();
}
