// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "Calendar.h"
#include "weekday/FirstWeekdayTable.h"

#include <QtTest>

class TestFirstWeekdayTable : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheCalendarForEveryMonth() {
        for (int year = 1901; year <= 2099; ++year) {
            for (int month = 0; month < 12; ++month) {
                const auto weekday = FindFirstWeekday(month, static_cast<std::int16_t>(year));
                QVERIFY2(weekday, qPrintable(QString("%1-%2").arg(year).arg(month + 1)));
                QCOMPARE(*weekday, ChronoWeekday(year, month + 1, 1));
            }
        }
    }

    void eachMonthHoldsEveryYearOnce() {
        for (int month = 0; month < 12; ++month) {
            std::map<int, int> seen;
            for (int weekday = 0; weekday < 7; ++weekday) {
                const YearList& list = FirstWeekdayTable[month][weekday];
                QVERIFY(list.size() == 28 || list.size() == 29);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    ++seen[list[i]];
                }
            }
            QCOMPARE(seen.size(), std::size_t(199));
            QCOMPARE(seen.begin()->first, 1901);
            QCOMPARE(seen.rbegin()->first, 2099);
            for (const auto& [year, count] : seen) {
                QCOMPARE(count, 1);
            }
        }
    }

    void knownMonths_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("weekday");
        QTest::newRow("January 1901") << 0 << 1901 << 2;
        QTest::newRow("December 2099") << 11 << 2099 << 2;
        QTest::newRow("January 2000") << 0 << 2000 << 6;
        QTest::newRow("March 1999") << 2 << 1999 << 1;
        QTest::newRow("March 2000, after the leap day") << 2 << 2000 << 3;
        QTest::newRow("January Sunday list") << 0 << 1911 << 0;
    }
    void knownMonths() {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, weekday);
        QCOMPARE(FindFirstWeekday(month, std::int16_t(year)), std::optional<int>(weekday));
    }

    void januarySundayListIsTheKnownOne() {
        const YearList& list = FirstWeekdayTable[0][0];
        const std::vector<int> expected{1905, 1911, 1922, 1928, 1933, 1939, 1950, 1956, 1961, 1967,
                                        1978, 1984, 1989, 1995, 2006, 2012, 2017, 2023, 2034, 2040,
                                        2045, 2051, 2062, 2068, 2073, 2079, 2090, 2096};
        std::vector<int> actual;
        for (std::size_t i = 0; i < list.size(); ++i) {
            actual.push_back(list[i]);
        }
        std::sort(actual.begin(), actual.end());
        QCOMPARE(actual, expected);
    }

    void outsideTheTable_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("1900") << 0 << 1900;
        QTest::newRow("2100") << 11 << 2100;
        QTest::newRow("negative year") << 5 << -1;
        QTest::newRow("no month") << -1 << 2000;
        QTest::newRow("month 12") << 12 << 2000;
    }
    void outsideTheTable() {
        QFETCH(int, month);
        QFETCH(int, year);
        QCOMPARE(FindFirstWeekday(month, std::int16_t(year)), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestFirstWeekdayTable)
#include "tst_first_weekday_table.moc"
