// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "Calendar.h"
#include "FakeOkCommandWindow.h"
#include "ReferenceYearToInt.h"
#include "weekday/DayNumber.h"
#include "weekday/OkCommand.h"

#include <QtTest>
#include <algorithm>
#include <chrono>
#include <set>

namespace {

// Year texts that cover every rule and every boundary of the year box.
std::vector<std::u16string> YearTexts() {
    std::set<std::string> texts{"",      " ",      "  ",     "   ",  "    ", "+",    "-",
                                "$",     "+$",     "-$",     "$$",   "abc",  "19a1", "1 2",
                                "2000 ", "\t2000", "2000\t", " \t1", "+-1",  "--1",  "1.5",
                                "0x7D0", "1e3",    "$-1",    "$ 1"};
    const int decimals[] = {0,    1,    999,  1800, 1899, 1900, 1901, 1902,  1904,  1999,  2000,
                            2001, 2024, 2098, 2099, 2100, 2101, 9999, 32767, 32768, 65535, 99999};
    for (const int value : decimals) {
        const std::string digits = std::to_string(value);
        for (const std::string sign : {"", "+", "-"}) {
            for (const std::string lead : {"", " ", "  ", "0", "00"}) {
                texts.insert(lead + sign + digits);
                texts.insert(std::string(lead == " " || lead == "  " ? lead : "") + sign +
                             (lead == "0" || lead == "00" ? lead : "") + digits);
            }
            texts.insert(sign + digits + " ");
            texts.insert(sign + digits + "\t");
        }
    }
    const int hexes[] = {0x0,   0x76C, 0x76D,  0x76E,  0x7D0,  0x7D4, 0x832,
                         0x833, 0x834, 0x7FFF, 0x8000, 0x8001, 0xFFFF};
    for (const int value : hexes) {
        for (const bool upper : {false, true}) {
            std::string digits = QString::number(value, 16).toStdString();
            if (upper) {
                digits = QString::fromStdString(digits).toUpper().toStdString();
            }
            for (const std::string sign : {"", "+", "-"}) {
                texts.insert(sign + "$" + digits);
                texts.insert(" " + sign + "$0" + digits);
                texts.insert(sign + "$" + digits + " ");
            }
        }
    }
    for (int year = 1890; year <= 2110; ++year) {
        texts.insert(std::to_string(year));
    }
    std::vector<std::u16string> result;
    for (const std::string& text : texts) {
        result.push_back(QString::fromStdString(text).toStdU16String());
    }
    return result;
}

// What the window should show and hold after one OK command, from the rules and the
// standard calendar rather than from the program's code.
struct Expected {
    std::vector<std::string> events;
    std::string answerLine;
    Rgb colour;
    int month, date;
    std::u16string year;
    int dayNumber;
};

Expected Model(int month, int date, const std::u16string& text, const Expected& before) {
    Expected after = before;
    after.events.clear();
    after.month = month;
    after.date = date;
    after.year = text;
    const auto refuse = [&](const char* dialog) {
        after.events = {"beep", dialog};
        return after;
    };
    if (text.empty() || month < 0 || date < 0) {
        return refuse("mdyWendrake");
    }
    const std::optional<int> year = ReferenceYearToInt(text);
    if (!year) {
        after.events = {"beep", "NoLettersForm"};
        after.month = after.date = -1;
        after.year.clear();
        return after;
    }
    if (*year < 1901 || *year > 2099) {
        return refuse("YearWendrake");
    }
    using namespace std::chrono;
    const year_month_day day{std::chrono::year{*year}, std::chrono::month{unsigned(month + 1)},
                             std::chrono::day{unsigned(date + 1)}};
    if (!day.ok()) {
        return refuse(month == 1 ? "FebWendrake" : "AJSNWendrake");
    }
    const ExpectedAnswer answer = ExpectedAnswerFor(ChronoWeekday(*year, month + 1, date + 1));
    after.answerLine = answer.sentence;
    after.colour = {std::uint8_t(answer.red), std::uint8_t(answer.green),
                    std::uint8_t(answer.blue)};
    after.dayNumber = ChronoWeekday(*year, month + 1, 1) + date + 1;
    return after;
}

} // namespace

class TestInputSweep : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the day number as the program starts.
    void init() { DayNumber = 0; }

    // Every month index, every date index and every year text through the OK command,
    // each judged against the model.
    void everyInputAgreesWithTheModel() {
        const std::vector<std::u16string> texts = YearTexts();
        FakeOkCommandWindow window;
        Expected state{{}, "", window.colour, -1, -1, u"", DayNumber};
        long disagreements = 0;
        for (const std::u16string& text : texts) {
            for (int month = -1; month <= 11; ++month) {
                for (int date = -1; date <= 30; ++date) {
                    window.month = month;
                    window.date = date;
                    window.year = text;
                    window.events.clear();
                    const Expected expected = Model(month, date, text, state);
                    OkCommand(window).run();
                    const bool agrees =
                        window.events == expected.events &&
                        window.answerLine == expected.answerLine &&
                        window.colour == expected.colour && window.month == expected.month &&
                        window.date == expected.date && window.year == expected.year &&
                        DayNumber == expected.dayNumber;
                    if (!agrees && ++disagreements <= 10) {
                        qWarning("disagrees: month %d, date %d, year \"%s\"", month, date,
                                 qPrintable(QString::fromStdU16String(text)));
                    }
                    state = expected;
                }
            }
        }
        QCOMPARE(disagreements, 0L);
    }

    // The sweep goes through each edge of the rules, on both sides.
    void yearTextsHoldEveryBoundary_data() {
        QTest::addColumn<QString>("text");
        const std::pair<const char*, const char*> boundaries[] = {
            {"nothing", ""},
            {"spaces only", "    "},
            {"last year before the range", "1900"},
            {"first year", "1901"},
            {"last year", "2099"},
            {"first year after the range", "2100"},
            {"1900 in hex", "$76C"},
            {"1901 in hex", "$76D"},
            {"2099 in hex", "$833"},
            {"2100 in hex", "$834"},
            {"lower-case hex", "$7d0"},
            {"leading space", " 1901"},
            {"leading zero", "02099"},
            {"trailing space", "2000 "},
            {"tab first", "\t2000"},
            {"plus sign", "+2000"},
            {"minus sign", "-1901"},
            {"lone sign", "-"},
            {"lone dollar", "$"},
            {"sign after dollar", "$-1"},
            {"largest number", "32767"},
            {"one past the largest", "32768"},
            {"smallest number", "-32768"},
            {"largest in hex", "$7FFF"},
            {"one past the largest in hex", "$8000"},
            {"smallest in hex", "-$8000"},
            {"five digits past the range", "99999"},
            {"letters", "abc"},
            {"letter among digits", "19a1"},
        };
        for (const auto& [name, text] : boundaries) {
            QTest::newRow(name) << QString::fromLatin1(text);
        }
    }
    void yearTextsHoldEveryBoundary() {
        QFETCH(QString, text);
        const std::vector<std::u16string> texts = YearTexts();
        QVERIFY(std::find(texts.begin(), texts.end(), text.toStdU16String()) != texts.end());
    }

    // The reference itself, against the rules' own examples.
    void referenceKnowsTheRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -99999: not a number
        QTest::newRow("year") << "2000" << 2000;
        QTest::newRow("hex") << "$7D0" << 2000;
        QTest::newRow("space first") << " 999" << 999;
        QTest::newRow("negative hex") << "-$7D" << -125;
        QTest::newRow("trailing space") << "999 " << -99999;
        QTest::newRow("tab first") << "\t1" << -99999;
        QTest::newRow("lone dollar") << "$" << -99999;
        QTest::newRow("smallest") << "-32768" << -32768;
        QTest::newRow("too large") << "32768" << -99999;
    }
    void referenceKnowsTheRules() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ReferenceYearToInt(text.toStdU16String()).value_or(-99999), value);
    }
};

QTEST_APPLESS_MAIN(TestInputSweep)
#include "tst_input_sweep.moc"
