// The text colour chosen for a fixed background, against contrast ratios worked out by hand
// from WCAG 2's formula (rounded to two places) for the colours the windows fix and the
// text colours of the default and of dark palettes.
#include "ReadableText.h"

#include <QtTest>

class ReadableTextTest : public QObject {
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
    }
    void contrastIsWcags() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ReadableText::contrast(first, second) - ratio) < 0.005,
                 qPrintable(QString::number(ReadableText::contrast(first, second))));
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
    }
    void textColourOn() {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, chosen);
        QCOMPARE(ReadableText::on(background, preferred), chosen);
    }
};

QTEST_APPLESS_MAIN(ReadableTextTest)
#include "tst_readable_text.moc"
