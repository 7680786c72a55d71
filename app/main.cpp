#include "WendrakeForm.h"
#include "WindowSet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const WindowSet windows;
    WendrakeForm->show();
    return QApplication::exec();
}
