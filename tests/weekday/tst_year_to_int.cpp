// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "weekday/YearToInt.h"

#include <QtTest>

class TestYearToInt : public QObject {
    Q_OBJECT

private slots:
    void converts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("four digits") << "2000" << 2000;
        QTest::newRow("first year") << "1901" << 1901;
        QTest::newRow("last year") << "2099" << 2099;
        QTest::newRow("hex upper") << "$7D0" << 2000;
        QTest::newRow("hex lower") << "$7d0" << 2000;
        QTest::newRow("hex first year") << "$76D" << 1901;
        QTest::newRow("hex last year") << "$833" << 2099;
        QTest::newRow("leading space skipped") << " 999" << 999;
        QTest::newRow("many leading spaces") << "      12" << 12;
        QTest::newRow("leading zeros") << "0999" << 999;
        QTest::newRow("negative hex") << "-$7D" << -125;
        QTest::newRow("plus sign") << "+12" << 12;
        QTest::newRow("space before sign") << " -7" << -7;
        QTest::newRow("minus zero") << "-0" << 0;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("smallest") << "-32768" << -32768;
        QTest::newRow("largest hex") << "$7FFF" << 32767;
        QTest::newRow("smallest hex") << "-$8000" << -32768;
        QTest::newRow("many leading zeros") << "0000000000000000000001" << 1;
    }
    void converts() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(YearToInt(text.toStdU16String())), value);
    }

    void refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces only") << "    ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("letter among digits") << "19a1";
        QTest::newRow("trailing space") << "12 ";
        QTest::newRow("trailing space after year") << "999 ";
        QTest::newRow("leading tab") << "\t12";
        QTest::newRow("trailing tab") << "12\t";
        QTest::newRow("lone plus") << "+";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("lone dollar") << "$";
        QTest::newRow("signed lone dollar") << "-$";
        QTest::newRow("not a hex digit") << "$G";
        QTest::newRow("hex letter without dollar") << "7D0";
        QTest::newRow("two signs") << "+-1";
        QTest::newRow("space after sign") << "- 1";
        QTest::newRow("space after dollar") << "$ 1";
        QTest::newRow("sign after dollar") << "$-1";
        QTest::newRow("inner space") << "1 2";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("C hex prefix") << "0x10";
        QTest::newRow("one past largest") << "32768";
        QTest::newRow("one past smallest") << "-32769";
        QTest::newRow("hex one past largest") << "$8000";
        QTest::newRow("hex one past smallest") << "-$8001";
        QTest::newRow("far too large") << "99999999999999999999999";
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0663\u0663");
        QTest::newRow("full-width digits") << QString::fromUtf8("\uff11\uff19");
        QTest::newRow("no-break space before digits") << QString::fromUtf8("\u00a012");
    }
    void refuses() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(YearTextError, YearToInt(text.toStdU16String()));
    }
};

QTEST_APPLESS_MAIN(TestYearToInt)
#include "tst_year_to_int.moc"
