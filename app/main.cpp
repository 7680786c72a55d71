// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "accessibility/AccessibilityStartFocusAnnouncer.h"
#include "accessibility/AccessibleFactories.h"
#include "app/WendrakeForm.h"
#include "app/WindowSet.h"
#include "desktop/BlockedWindowClickFilter.h"
#include "desktop/BlockedWindowFocusFilter.h"
#include "desktop/FocusChangeActivation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const BlockedWindowClickFilter blockedWindowClickFilter;
    const BlockedWindowFocusFilter blockedWindowFocusFilter;
    const AccessibilityStartFocusAnnouncer accessibilityStartFocusAnnouncer;
    DisconnectWaylandActivationOnFocusChange();
    InstallAccessibleFactories();
    const WindowSet windows;
    WendrakeForm->show();
    return QApplication::exec();
}
