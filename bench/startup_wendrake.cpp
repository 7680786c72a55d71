// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The program's own start-up, as main() does it, with the first-frame probe.
#include "FirstFrame.h"
#include "accessibility/AccessibleFactories.h"
#include "app/WendrakeForm.h"
#include "app/WindowSet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallAccessibleFactories();
    const WindowSet windows;
    new FirstFrameProbe(WendrakeForm);
    WendrakeForm->show();
    return QApplication::exec();
}
