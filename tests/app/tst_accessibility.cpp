#include "MemoBox.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QDialog>
#include <QtTest>

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowActive(ui_.form)); }

    void init() { ui_.reset(); }

    void controlsHaveSpokenNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("month list") << "MonthListBox"
                                    << "Select a Month" << int(QAccessible::List);
        QTest::newRow("date list") << "DateListBox"
                                   << "Select a Date" << int(QAccessible::List);
        QTest::newRow("year box") << "YearEdit"
                                  << "Enter a Year between 1901 and 2099"
                                  << int(QAccessible::EditableText);
        QTest::newRow("OK") << "OKbutt"
                            << "OK" << int(QAccessible::Button);
        QTest::newRow("Close") << "CloseButt"
                               << "Close" << int(QAccessible::Button);
        QTest::newRow("Help") << "HelpButt"
                              << "Help" << int(QAccessible::Button);
    }
    void controlsHaveSpokenNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QAccessibleInterface* accessible = Accessible(ui_.control(qPrintable(control)));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(int(accessible->role()), role);
    }

    void labelPointsAtTheYearBox() {
        const auto labels = Accessible(ui_.year())->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name),
                 QString("Enter a Year between 1901 and 2099:"));
    }

    void dialogTextBoxesAreNamedAndReadable_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("mdyWendrake") << "mdyWendrake"
                                     << "Missing input"
                                     << "You must first select a month, ";
        QTest::newRow("YearWendrake") << "YearWendrake"
                                      << "Year out of range"
                                      << "You must enter a year between";
        QTest::newRow("AJSNWendrake") << "AJSNWendrake"
                                      << "Month of thirty days"
                                      << "April, June, September and ";
        QTest::newRow("FebWendrake") << "FebWendrake"
                                     << "February too long"
                                     << "February only has 28 days per";
        QTest::newRow("NoLettersForm") << "NoLettersForm"
                                       << "Year not a number"
                                       << "You must enter a year in ";
        QTest::newRow("WhatDoForm") << "WhatDoForm"
                                    << "How to use Wendrake"
                                    << "To find the day of the week for either a past or future "
                                       "date: ";
    }
    void dialogTextBoxesAreNamedAndReadable() {
        QFETCH(QString, dialog);
        QFETCH(QString, name);
        QFETCH(QString, firstLine);
        auto* window = ui_.form->findChild<QDialog*>(dialog);
        window->show(); // a screen reader reads what is on the screen
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAccessibleInterface* memo = Accessible(window->findChild<MemoBox*>());
        QCOMPARE(memo->text(QAccessible::Name), name);
        QAccessibleTextInterface* text = memo->textInterface();
        QVERIFY(text);
        QVERIFY(text->text(0, text->characterCount()).startsWith(firstLine));
        QCOMPARE(Accessible(window)->text(QAccessible::Name), window->windowTitle());
        window->hide();
    }

    void answerIsReadable() {
        ui_.typeDate(1, 3, "2000"); // a Monday
        QAccessibleInterface* answer = Accessible(ui_.answer());
        QCOMPARE(answer->role(), QAccessible::StaticText);
        QCOMPARE(answer->text(QAccessible::Name), QString("Was/is/will be a Monday."));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
