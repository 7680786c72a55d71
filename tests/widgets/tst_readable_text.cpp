// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The text colour chosen for a fixed background, against contrast ratios worked out by hand
// from WCAG 2's formula (rounded to two places) for the colours the windows fix and the
// text colours of the default and of dark palettes, against published ratios, and against
// the luminance of Qt's own conversion to linear sRGB for every grey and the colours between.
#include "widgets/ReadableText.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QtTest>

namespace {

// WCAG 2's relative luminance, from linear sRGB as Qt's colour management gives it.
double LinearLuminance(const QColor& colour) {
    static const QColorTransform toLinear =
        QColorSpace(QColorSpace::SRgb).transformationToColorSpace(QColorSpace::SRgbLinear);
    const QColor linear = toLinear.map(colour);
    return 0.2126 * linear.redF() + 0.7152 * linear.greenF() + 0.0722 * linear.blueF();
}

double ContrastOfLinear(const QColor& first, const QColor& second) {
    const double a = LinearLuminance(first);
    const double b = LinearLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

class TestReadableText : public QObject {
    Q_OBJECT

private slots:
    void contrastIsWcags_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("black on silver") << QColor(Qt::black) << QColor(192, 192, 192) << 11.54;
        QTest::newRow("black on blue") << QColor(Qt::black) << QColor(0, 0, 255) << 2.44;
        QTest::newRow("black on teal") << QColor(Qt::black) << QColor(0, 128, 128) << 4.40;
        QTest::newRow("white on teal") << QColor(Qt::white) << QColor(0, 128, 128) << 4.77;
        QTest::newRow("black on green") << QColor(Qt::black) << QColor(0, 128, 0) << 4.09;
        QTest::newRow("either order") << QColor(0, 128, 0) << QColor(Qt::black) << 4.09;
        QTest::newRow("itself") << QColor(50, 50, 50) << QColor(50, 50, 50) << 1.0;
        // Dark channels, on the curve's power part below 0.4045.
        QTest::newRow("white on a dark face")
            << QColor(Qt::white) << QColor(0x32, 0x32, 0x32) << 12.82;
        QTest::newRow("black on a dark face")
            << QColor(Qt::black) << QColor(0x32, 0x32, 0x32) << 1.64;
        QTest::newRow("dark text on blue")
            << QColor(0xf0, 0xf0, 0xf0) << QColor(0x00, 0x66, 0xee) << 4.46;
        // WebAIM's: the lightest grey with 7:1 and with 4.5:1 on white.
        QTest::newRow("#595959 on white") << QColor(0x59, 0x59, 0x59) << QColor(Qt::white) << 7.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }
    void contrastIsWcags() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ReadableText::contrast(first, second) - ratio) < 0.005,
                 qPrintable(QString::number(ReadableText::contrast(first, second))));
    }

    // Every grey, and colours whose channels lie on either part of the curve, against black
    // and white, as Qt's linear sRGB gives them.
    void contrastIsQtsLinearSrgbs_data() {
        QTest::addColumn<QColor>("colour");
        for (int grey = 0; grey < 256; ++grey) {
            QTest::addRow("grey %d", grey) << QColor(grey, grey, grey);
        }
        for (int red = 0; red < 256; red += 51) {
            for (int green = 0; green < 256; green += 17) {
                for (int blue = 0; blue < 256; blue += 85) {
                    QTest::addRow("%d,%d,%d", red, green, blue) << QColor(red, green, blue);
                }
            }
        }
    }
    void contrastIsQtsLinearSrgbs() {
        QFETCH(QColor, colour);
        for (const QColor text : {QColor(Qt::black), QColor(Qt::white)}) {
            const double ratio = ReadableText::contrast(text, colour);
            const double expected = ContrastOfLinear(text, colour);
            QVERIFY2(qAbs(ratio - expected) < 0.01,
                     qPrintable(QStringLiteral("%1 on %2: %3, not %4")
                                    .arg(text.name(), colour.name())
                                    .arg(ratio)
                                    .arg(expected)));
        }
    }

    void textColourOn_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("chosen");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        const QColor darkText(0xf0, 0xf0, 0xf0); // Adwaita dark's
        QTest::newRow("default on silver") << QColor(192, 192, 192) << black << black;
        QTest::newRow("default on blue") << QColor(0, 0, 255) << black << white;
        QTest::newRow("default on teal") << QColor(0, 128, 128) << black << white;
        QTest::newRow("default on green") << QColor(0, 128, 0) << black << white;
        QTest::newRow("default on red") << QColor(255, 0, 0) << black << black;
        QTest::newRow("dark on silver") << QColor(192, 192, 192) << darkText << black;
        QTest::newRow("dark on yellow") << QColor(255, 255, 0) << darkText << black;
        QTest::newRow("dark on blue") << QColor(0, 0, 255) << darkText << darkText;
        QTest::newRow("dark on green, 4.51") << QColor(0, 128, 0) << darkText << darkText;
        QTest::newRow("black on a dark face") << QColor(0x32, 0x32, 0x32) << black << white;
        QTest::newRow("black on a light face") << QColor(0xef, 0xef, 0xef) << black << black;
        // A dark channel's share decides: 4.46 and 4.59.
        QTest::newRow("dark on a bright blue, 4.46")
            << QColor(0x00, 0x66, 0xee) << darkText << white;
        QTest::newRow("default on a light blue, 4.59")
            << QColor(0x44, 0x66, 0xff) << black << black;
    }
    void textColourOn() {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, chosen);
        QCOMPARE(ReadableText::on(background, preferred), chosen);
    }
};

QTEST_APPLESS_MAIN(TestReadableText)
#include "tst_readable_text.moc"
