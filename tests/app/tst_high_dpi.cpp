// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "ProgramFixture.h"
#include "dialogs/AboutBox.h"
#include "widgets/GlyphButton.h"

#include <QtTest>

namespace {

// True when some 2 x 2 block of device pixels is not one colour: the picture was drawn at
// the device pixel ratio, not drawn at 1x and scaled up.
bool HasDetailFinerThanALogicalPixel(const QImage& image, const QRect& logicalArea) {
    const QRect area(logicalArea.topLeft() * 2, logicalArea.size() * 2);
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Runs with QT_SCALE_FACTOR=2.
class TestHighDpi : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;

private slots:
    void initTestCase() {
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        QCOMPARE(ui_.form->devicePixelRatioF(), 2.0);
    }

    void layoutStaysInLogicalPixels() {
        QCOMPARE(ui_.months()->geometry(), QRect(128, 40, 121, 97));
        QCOMPARE(ui_.button("HelpButt")->geometry(), QRect(352, 208, 89, 33));
        QCOMPARE(ui_.form->frameGeometry().size(), QSize(526, 365));
    }

    void glyphsAreDrawnAtTheDevicePixelRatio() {
        const QList<GlyphButton*> buttons = ui_.form->findChildren<GlyphButton*>();
        QCOMPARE(buttons.size(), 3 + 7); // the main window's and one in each other window
        for (GlyphButton* button : buttons) {
            const QImage image = button->grab().toImage();
            QCOMPARE(image.devicePixelRatio(), 2.0);
            QCOMPARE(image.size(), button->size() * 2);
            QVERIFY2(HasDetailFinerThanALogicalPixel(image, button->glyphRect()),
                     qPrintable(button->window()->objectName() + "/" + button->objectName()));
        }
    }

    void aboutIconIsDrawnAtTheDevicePixelRatio() {
        QWidget* icon = AboutBox->findChild<QWidget*>("ProgramIcon");
        const QImage image = icon->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QVERIFY(HasDetailFinerThanALogicalPixel(image, QRect(0, 0, 32, 32)));
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
