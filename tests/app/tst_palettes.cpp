// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The windows under palettes other than the toolkit's default, whose window and button-face
// colours are one and the same: a dark one and a tinted light one, each with its own text
// colour and a button face unlike its window colour. The secondary windows take the
// button-face colour, with black texts or, on a dark face, white; the main window's static
// texts keep the palette's own text colour wherever it is readable on the weekday's colour.
#include "ProgramFixture.h"

#include <QtTest>

#include <optional>

namespace {

const QStringList kSecondaryWindows{"AboutBox",     "WhatDoForm",  "mdyWendrake",  "YearWendrake",
                                    "AJSNWendrake", "FebWendrake", "NoLettersForm"};
const char* const kStaticTexts[] = {"MonthLabel", "DateLabel", "YearLabel", "MessageLabel"};

QPalette PaletteOf(const QColor& window, const QColor& text, const QColor& face) {
    QPalette colours = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Window, window);
        colours.setColor(group, QPalette::WindowText, text);
        colours.setColor(group, QPalette::Button, face);
        colours.setColor(group, QPalette::ButtonText, text);
    }
    return colours;
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

    QPalette toolkits_;
    std::optional<ProgramFixture> program_;

    void startUnder(const QPalette& colours) {
        QApplication::setPalette(colours);
        program_.emplace();
    }

private slots:
    void initTestCase() { toolkits_ = QApplication::palette(); }

    void cleanup() {
        program_.reset();
        QApplication::setPalette(toolkits_);
    }

    void palettes_data() {
        QTest::addColumn<QPalette>("colours");
        QTest::addColumn<QColor>("dialogText");
        // The static texts' colour on silver, the start colour, and on blue, Sunday's.
        QTest::addColumn<QColor>("onSilver");
        QTest::addColumn<QColor>("onBlue");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        const QColor lightText(0xf0, 0xf0, 0xf0);
        const QColor darkText(0x2e, 0x34, 0x36);
        // Light text: 1.6 to 1 on silver, 7.5 to 1 on blue; black on the dark face, 2.2 to 1.
        QTest::newRow("dark") << PaletteOf(QColor(0x2d, 0x2d, 0x2d), lightText,
                                           QColor(0x44, 0x44, 0x44))
                              << white << black << lightText;
        // Dark grey text: 6.9 to 1 on silver, 1.5 to 1 on blue.
        QTest::newRow("tinted light")
            << PaletteOf(QColor(0xf6, 0xf5, 0xf4), darkText, QColor(0xd5, 0xd0, 0xcc)) << black
            << darkText << white;
    }
    void palettes() {
        QFETCH(QPalette, colours);
        QFETCH(QColor, dialogText);
        QFETCH(QColor, onSilver);
        QFETCH(QColor, onBlue);
        const QColor face = colours.color(QPalette::Button);
        QVERIFY(face != colours.color(QPalette::Window));
        startUnder(colours);

        for (const QString& name : kSecondaryWindows) {
            QDialog* dialog = SecondaryWindow(name);
            QCOMPARE(dialog->palette().color(QPalette::Window), face);
            QCOMPARE(dialog->palette().color(QPalette::WindowText), dialogText);
            // Drawn so: a corner of the client area, which no control covers.
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QImage drawn = dialog->grab().toImage();
            QCOMPARE(drawn.pixelColor(2, drawn.height() - 3), face);
            dialog->hide();
        }

        MainWindowDriver& ui = program_->ui;
        for (const char* name : kStaticTexts) {
            QCOMPARE(ui.control(name)->palette().color(QPalette::WindowText), onSilver);
        }
        ui.form->setWindowColour({0, 0, 255});
        for (const char* name : kStaticTexts) {
            QCOMPARE(ui.control(name)->palette().color(QPalette::WindowText), onBlue);
        }
    }
};

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
