// The glyphs' round lines are filled outlines built by hand; Qt's own stroker, with a
// round-capped, round-joined pen, is the oracle for what they must cover.
#include "RoundLine.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

constexpr int kScale = 8; // device pixels per unit, so that a wrong edge shows
constexpr qreal kWidth = 3.0;

QImage Drawn(const std::function<void(QPainter&)>& draw) {
    QImage image(24 * kScale, 24 * kScale, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    draw(painter);
    return image;
}

struct Difference {
    int largest = 0;   // of one pixel, out of 255
    int differing = 0; // pixels more than a quarter of full ink apart
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int d = qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            difference.largest = qMax(difference.largest, d);
            difference.differing += d > 64;
        }
    }
    return difference;
}

} // namespace

class TestRoundLine : public QObject {
    Q_OBJECT

private slots:
    void coversWhatARoundPenDraws_data() {
        QTest::addColumn<QPolygonF>("points");
        QTest::newRow("straight") << QPolygonF{{3, 12}, {21, 12}};
        QTest::newRow("slanting") << QPolygonF{{3, 20}, {20, 4}};
        QTest::newRow("bend to the left") << QPolygonF{{3, 6}, {12, 18}, {21, 6}};
        QTest::newRow("bend to the right") << QPolygonF{{3, 18}, {12, 6}, {21, 18}};
        QTest::newRow("sharp bend") << QPolygonF{{3, 4}, {20, 12}, {3, 20}};
        QTest::newRow("zigzag") << QPolygonF{{2, 4}, {8, 20}, {14, 4}, {20, 20}};
        QTest::newRow("check mark") << QPolygonF{{2.5, 9.5}, {7, 14}, {15.5, 3.5}};
        QPolygonF curve;
        for (int step = 0; step <= 32; ++step) { // a near half circle, finely cut
            const qreal t = step / 32.0;
            curve << QPointF(4 + 16 * t, 20 - 56 * t * (1 - t));
        }
        QTest::newRow("smooth curve") << curve;
    }

    void coversWhatARoundPenDraws() {
        QFETCH(QPolygonF, points);
        const QImage stroked = Drawn([&](QPainter& painter) {
            painter.setPen(QPen(Qt::black, kWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(points);
        });
        const QImage filled = Drawn([&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawPath(RoundLine(points, kWidth));
        });
        const Difference difference = Compare(stroked, filled);
        // Edge pixels may differ a little where the curves are cut differently; a wrong
        // side, cap or bend would leave whole runs of pixels of the wrong ink.
        QVERIFY2(difference.differing <= 2,
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2")
                                .arg(difference.differing)
                                .arg(difference.largest)));
    }
};

QTEST_MAIN(TestRoundLine)
#include "tst_round_line.moc"
