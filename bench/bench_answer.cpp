// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// Answer latency, from the Enter key to the repainted window showing the answer, and the
// weekday lookup and YearToInt alone. Qt Test benchmarks: run with -callgrind for an
// instruction count that does not drift.
#include "MainWindowDriver.h"
#include "weekday/FirstWeekdayTable.h"
#include "weekday/YearToInt.h"

#include <QtTest>

class BenchAnswer : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSet> windows_;
    MainWindowDriver ui_;

private slots:
    void initTestCase() {
        windows_ = StartWindows();
        ui_ = MainWindowDriver{};
    }

    void enterToRepaintedAnswer() {
        ui_.form->setMonthIndex(1);
        ui_.form->setDateIndex(28);
        ui_.form->setYearText(u"2000");
        ui_.year()->setFocus();
        QBENCHMARK {
            QTest::keyClick(ui_.year(), Qt::Key_Return);
            ui_.form->repaint(); // the whole window, painted and flushed now
        }
        QCOMPARE(ui_.answer()->text(), QString("Was/is/will be a Tuesday."));
    }

    void weekdayLookupOfEveryMonth() {
        int sum = 0;
        QBENCHMARK {
            for (int year = 1901; year <= 2099; ++year) {
                for (int month = 0; month < 12; ++month) {
                    sum += *FindFirstWeekday(month, std::int16_t(year));
                }
            }
        }
        QVERIFY(sum > 0);
    }

    void yearToInt() {
        const std::u16string texts[] = {u"2000", u"$7D0", u" 999", u"-$7D", u"1901", u"2099"};
        int sum = 0;
        QBENCHMARK {
            for (const auto& text : texts) {
                sum += YearToInt(text);
            }
        }
        QVERIFY(sum != 0);
    }
};

QTEST_MAIN(BenchAnswer)
#include "bench_answer.moc"
