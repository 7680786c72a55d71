// What start-up leaves unloaded: the dialogs' bold face waits for the first dialog, and
// the sound library for the first refusal. Both are read from the process's own memory
// map, as the kernel sees it. Also the window icon start-up reads.
#include "AlertSound.h"
#include "MainWindowDriver.h"
#include "ProgramIcon.h"
#include "YearWendrake.h"

#include <QFile>
#include <QtTest>

namespace {

bool Mapped(const char* pathPart) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(pathPart);
}

bool SomethingDrawn(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestStartUpLoad : public QObject {
    Q_OBJECT

private slots:
    void windowIconAtTheSizesWindowManagersShow() {
        const QIcon icon = ProgramWindowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        for (const QSize& size : icon.availableSizes()) {
            QCOMPARE(icon.pixmap(size).size(), size);
            QVERIFY(SomethingDrawn(icon.pixmap(size).toImage()));
        }
    }

    void boldFaceOnlyWithTheFirstDialog() {
        const auto windows = StartWindows();
        WendrakeForm->repaint(); // every control painted, as on the screen
        QVERIFY(!Mapped("LiberationSans-Bold"));
        YearWendrake->show();
        QVERIFY(QTest::qWaitForWindowExposed(YearWendrake));
        YearWendrake->repaint();
        QVERIFY(Mapped("LiberationSans-Bold"));
    }

    void soundLibraryOnlyOnTheFirstSound() {
        const auto windows = StartWindows();
        QVERIFY(!Mapped("libcanberra"));
        AlertSound sound;
        QVERIFY(!Mapped("libcanberra"));
        sound.play(); // no sound server answers here: the toolkit's beep plays instead
        QVERIFY(Mapped("libcanberra.so"));
    }
};

QTEST_MAIN(TestStartUpLoad)
#include "tst_start_up_load.moc"
