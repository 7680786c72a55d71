// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// What start-up leaves undone: the dialogs' texts are laid out and their bold face
// loaded only when a dialog first opens, Latin text is laid out without shaping, and the
// sound library waits for the first refusal. What is loaded is read from the process's
// own memory map, as the kernel sees it. Also the window icon start-up reads.
#include "MainWindowDriver.h"
#include "app/AlertSound.h"
#include "app/ProgramIcon.h"
#include "dialogs/YearWendrake.h"
#include "widgets/MemoBox.h"

#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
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

// Whether the text, laid out in the font, has its glyphs at the font's own advances, one
// after the other: what a layout without shaping does. Shaped, Latin text is kerned.
bool LaidOutUnshaped(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) {
        return false;
    }
    const QList<QPointF> positions = runs[0].positions();
    const QList<QPointF> advances =
        runs[0].rawFont().advancesForGlyphIndexes(runs[0].glyphIndexes());
    qreal x = positions[0].x();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (qAbs(positions[i].x() - x) > 0.01) {
            return false;
        }
        x += advances[i].x();
    }
    return true;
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

    void textBoxesLaidOutOnlyWhenShown() {
        const auto windows = StartWindows();
        const QList<MemoBox*> boxes = WendrakeForm->findChildren<MemoBox*>();
        QVERIFY(boxes.size() >= 6);
        for (MemoBox* box : boxes) {
            QVERIFY(!box->text().isEmpty());
            QVERIFY(box->document()->isEmpty());
            // Screen readers have the message already.
            QCOMPARE(box->window()->accessibleDescription(), box->text().simplified());
        }
        for (MemoBox* box : boxes) {
            box->window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(box->window()));
            QCOMPARE(box->document()->toPlainText(), box->text());
            QCOMPARE(box->document()->defaultFont(), box->window()->font());
            box->window()->close();
        }
    }

    // Kerned pairs ("AV", "To") show whether a text was shaped.
    void latinTextLaidOutWithoutShaping() {
        const auto windows = StartWindows();
        QList<QWidget*> widgets = WendrakeForm->findChildren<QWidget*>();
        widgets << WendrakeForm;
        for (const QWidget* widget : widgets) {
            QVERIFY2(LaidOutUnshaped(QStringLiteral("AVATo"), widget->font()),
                     qPrintable(widget->objectName() + QLatin1Char(' ') +
                                widget->metaObject()->className()));
        }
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
