// The program's own start-up, as main() does it, with the first-frame probe.
#include "FirstFrame.h"
#include "WendrakeForm.h"
#include "WindowSet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const WindowSet windows;
    new FirstFrameProbe(WendrakeForm);
    WendrakeForm->show();
    return QApplication::exec();
}
