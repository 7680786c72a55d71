// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "Calendar.h"
#include "FakeOkCommandWindow.h"
#include "weekday/AnswerTable.h"
#include "weekday/DayNumber.h"
#include "weekday/OkCommand.h"

#include <QtTest>

namespace {

constexpr Rgb kSilver{192, 192, 192};

Rgb ColourOf(const ExpectedAnswer& answer) {
    return {std::uint8_t(answer.red), std::uint8_t(answer.green), std::uint8_t(answer.blue)};
}

// A window that already shows the answer for 1 January 2000, a Saturday.
FakeOkCommandWindow WindowAfterASaturday() {
    FakeOkCommandWindow window;
    window.month = 0;
    window.date = 0;
    window.year = u"2000";
    OkCommand(window).run();
    return window;
}

} // namespace

class TestOkCommand : public QObject {
    Q_OBJECT

private slots:
    // Nothing has written the day number yet.
    void initTestCase() { QCOMPARE(DayNumber, std::int16_t(0)); }

    // Each test starts from the day number as the program starts.
    void init() { DayNumber = 0; }

    void refusalBeforeAnyAnswerLeavesTheStartState() {
        FakeOkCommandWindow window;
        window.year = u"1999";
        OkCommand(window).run();
        QCOMPARE(window.events, (std::vector<std::string>{"beep", "mdyWendrake"}));
        QCOMPARE(DayNumber, std::int16_t(0));
        QCOMPARE(window.answerLine, std::string());
        QVERIFY(window.colour == kSilver);
    }

    void knownAnswers_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("dayNumber");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("colour"); // 0xRRGGBB
        QTest::newRow("1 January 1995")
            << 1 << 1 << "1995" << 1 << "Was/is/will be a Sunday." << 0xFFFF00;
        QTest::newRow("1 January 1901")
            << 1 << 1 << "1901" << 3 << "Was/is/will be a Tuesday." << 0x008080;
        QTest::newRow("29 February 2000")
            << 2 << 29 << "2000" << 31 << "Was/is/will be a Tuesday." << 0x008080;
        QTest::newRow("31 December 2099")
            << 12 << 31 << "2099" << 33 << "Was/is/will be a Thursday." << 0x00FFFF;
        QTest::newRow("31 December 2000")
            << 12 << 31 << "2000" << 36 << "Was/is/will be a Sunday." << 0xFFFF00;
        QTest::newRow("hex year") << 1 << 1 << "$7D0" << 7 << "Was/is/will be a Saturday."
                                  << 0xFF00FF;
        QTest::newRow("leading space")
            << 7 << 4 << " 1976" << 8 << "Was/is/will be a Sunday." << 0xFFFF00;
    }
    void knownAnswers() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(int, dayNumber);
        QFETCH(QString, sentence);
        QFETCH(int, colour);
        FakeOkCommandWindow window;
        window.month = month - 1;
        window.date = day - 1;
        window.year = year.toStdU16String();
        OkCommand(window).run();
        QCOMPARE(int(DayNumber), dayNumber);
        QCOMPARE(QString::fromStdString(window.answerLine), sentence);
        QCOMPARE(window.colour.red << 16 | window.colour.green << 8 | window.colour.blue, colour);
        QCOMPARE(window.year, year.toStdU16String());
    }

    // Every number a date can give has its weekday's answer (1 is Sunday, 7 Saturday);
    // 0 and everything past 37 have none.
    void answerTableCoversOneToThirtySeven() {
        for (int dayNumber = -2; dayNumber <= 45; ++dayNumber) {
            const auto answer = AnswerFor(std::int16_t(dayNumber));
            if (dayNumber < 1 || dayNumber > 37) {
                QVERIFY2(!answer, qPrintable(QString::number(dayNumber)));
                continue;
            }
            const ExpectedAnswer expected = ExpectedAnswerFor((dayNumber - 1) % 7);
            QVERIFY(answer);
            QCOMPARE(answer->sentence, std::string_view(expected.sentence));
            QVERIFY(answer->colour == ColourOf(expected));
        }
    }

    void refusals_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("nothing entered") << 0 << 0 << ""
                                         << "mdyWendrake";
        QTest::newRow("no year") << 3 << 5 << ""
                                 << "mdyWendrake";
        QTest::newRow("no month") << 0 << 5 << "2000"
                                  << "mdyWendrake";
        QTest::newRow("no date") << 3 << 0 << "2000"
                                 << "mdyWendrake";
        QTest::newRow("no month, letters not converted") << 0 << 5 << "abc"
                                                         << "mdyWendrake";
        QTest::newRow("31 February, no year") << 2 << 31 << ""
                                              << "mdyWendrake";
        QTest::newRow("1900") << 3 << 5 << "1900"
                              << "YearWendrake";
        QTest::newRow("2100") << 3 << 5 << "2100"
                              << "YearWendrake";
        QTest::newRow("leading space 999") << 3 << 5 << " 999"
                                           << "YearWendrake";
        QTest::newRow("leading zero 0999") << 3 << 5 << "0999"
                                           << "YearWendrake";
        QTest::newRow("negative hex") << 3 << 5 << "-$7D"
                                      << "YearWendrake";
        QTest::newRow("hex 2100") << 3 << 5 << "$834"
                                  << "YearWendrake";
        QTest::newRow("31 April 1800: only the year") << 4 << 31 << "1800"
                                                      << "YearWendrake";
        QTest::newRow("31 April") << 4 << 31 << "2000"
                                  << "AJSNWendrake";
        QTest::newRow("31 June") << 6 << 31 << "2000"
                                 << "AJSNWendrake";
        QTest::newRow("31 September") << 9 << 31 << "2000"
                                      << "AJSNWendrake";
        QTest::newRow("31 November") << 11 << 31 << "2000"
                                     << "AJSNWendrake";
        QTest::newRow("30 February") << 2 << 30 << "2000"
                                     << "FebWendrake";
        QTest::newRow("31 February") << 2 << 31 << "2000"
                                     << "FebWendrake";
        QTest::newRow("29 February 1999") << 2 << 29 << "1999"
                                          << "FebWendrake";
        QTest::newRow("29 February 2001") << 2 << 29 << "2001"
                                          << "FebWendrake";
        QTest::newRow("29 February 1902, even but not leap") << 2 << 29 << "1902"
                                                             << "FebWendrake";
        QTest::newRow("letters") << 3 << 5 << "abc"
                                 << "NoLettersForm";
        QTest::newRow("letter in digits") << 3 << 5 << "19a1"
                                          << "NoLettersForm";
        QTest::newRow("spaces only") << 3 << 5 << "    "
                                     << "NoLettersForm";
        QTest::newRow("one space") << 3 << 5 << " "
                                   << "NoLettersForm";
        QTest::newRow("trailing space") << 3 << 5 << "999 "
                                        << "NoLettersForm";
        QTest::newRow("lone dollar") << 3 << 5 << "$"
                                     << "NoLettersForm";
    }
    // Day and month count from 1 here, 0 meaning nothing selected.
    void refusals() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(QString, dialog);
        FakeOkCommandWindow window = WindowAfterASaturday();
        const std::int16_t dayNumberBefore = DayNumber;
        window.events.clear();
        window.announcements = 0;
        window.month = month - 1;
        window.date = day - 1;
        window.year = year.toStdU16String();

        OkCommand(window).run();

        const std::vector<std::string> expected{"beep", dialog.toStdString()};
        QCOMPARE(window.events, expected);
        QCOMPARE(DayNumber, dayNumberBefore);
        QCOMPARE(window.answerLine, std::string("Was/is/will be a Saturday."));
        QVERIFY(window.colour == (Rgb{255, 0, 255}));
        QCOMPARE(window.announcements, 0); // the answer shown again answers no new date
        if (dialog == "NoLettersForm") {
            QCOMPARE(window.month, -1);
            QCOMPARE(window.date, -1);
            QCOMPARE(window.year, std::u16string());
        } else {
            QCOMPARE(window.month, month - 1);
            QCOMPARE(window.date, day - 1);
            QCOMPARE(window.year, year.toStdU16String());
        }
    }

    void acceptedEdges_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::newRow("1901") << 4 << 5 << "1901";
        QTest::newRow("2099") << 4 << 5 << "2099";
        QTest::newRow("30 September 2000") << 9 << 30 << "2000";
        QTest::newRow("29 February 1996") << 2 << 29 << "1996";
        QTest::newRow("29 February 2000") << 2 << 29 << "2000";
        QTest::newRow("28 February 1999") << 2 << 28 << "1999";
        QTest::newRow("31 December") << 12 << 31 << "2050";
    }
    void acceptedEdges() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        FakeOkCommandWindow window;
        window.month = month - 1;
        window.date = day - 1;
        window.year = year.toStdU16String();
        OkCommand(window).run();
        QVERIFY(window.events.empty());
        const ExpectedAnswer expected = ExpectedAnswerFor(ChronoWeekday(year.toInt(), month, day));
        QCOMPARE(window.answerLine, std::string(expected.sentence));
        QCOMPARE(window.announcements, 1);
    }

    void sameAnswerAgainIsAnnouncedAgain() {
        FakeOkCommandWindow window = WindowAfterASaturday();
        OkCommand(window).run();
        QCOMPARE(window.answerLine, std::string("Was/is/will be a Saturday."));
        QCOMPARE(window.announcements, 2);
    }

    void commandRunsAgainAfterTheErrorPath() {
        FakeOkCommandWindow window = WindowAfterASaturday();
        window.events.clear();
        window.year = u"abc";
        OkCommand(window).run();
        window.month = 5;
        window.date = 14;
        window.year = u"1971";
        OkCommand(window).run();
        QCOMPARE(window.events, (std::vector<std::string>{"beep", "NoLettersForm"}));
        QCOMPARE(window.answerLine,
                 std::string(ExpectedAnswerFor(ChronoWeekday(1971, 6, 15)).sentence));
        QCOMPARE(window.month, 5);
    }
};

QTEST_APPLESS_MAIN(TestOkCommand)
#include "tst_ok_command.moc"
