// What screen readers are told, where the check with the real screen reader
// (tests/process/orca_hears.py) does not go: a message the user has edited.
#include "MemoBox.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QDialog>
#include <QtTest>

class TestAccessibility : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowActive(ui_.form)); }

    // The three refusals whose text box takes input say what the user left there.
    void editedMessageIsWhatTheDialogSays_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("message");
        QTest::newRow("YearWendrake") << "YearWendrake"
                                      << "You must enter a year between 1901 and 2099, inclusive.";
        QTest::newRow("AJSNWendrake")
            << "AJSNWendrake"
            << "April, June, September and November have only 30 days each. Enter a value "
               "between 1 and 30, inclusive, for these months.";
        QTest::newRow("FebWendrake")
            << "FebWendrake"
            << "February only has 28 days per month, except on leap years when it has 29. Leap "
               "years are those evenly divisible by four (no remainder); however, years ending "
               "in hundreds are leap years only if divisible by 400.";
    }
    void editedMessageIsWhatTheDialogSays() {
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        auto* window = ui_.form->findChild<QDialog*>(dialog);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* memo = window->findChild<MemoBox*>();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(accessible->text(QAccessible::Description), message);

        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "Please.");
        QCOMPARE(accessible->text(QAccessible::Description), message + " Please.");
        while (memo->document()->isUndoAvailable()) {
            memo->undo();
        }
        QCOMPARE(accessible->text(QAccessible::Description), message);
        window->hide();
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
