// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// What screen readers are told, where the check with the real screen reader
// (tests/process/test_orca_hears.py) does not go: the kind of each dialog and a message the user
// has edited.
#include "ProgramFixture.h"
#include "Texts.h"
#include "widgets/MemoBox.h"

#include <QAccessible>
#include <QDialog>
#include <QtTest>

class TestAccessibility : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowActive(ui_.form)); }
    void cleanup() { ProgramFixture::hideOtherWindows(); }

    // A refusal is an alert, as Qt tells of its own message boxes; the help window and the
    // about box, opened by the user's choice, are dialogs.
    void refusalsAreAlerts_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("role");
        for (const char* dialog :
             {"mdyWendrake", "YearWendrake", "AJSNWendrake", "FebWendrake", "NoLettersForm"}) {
            QTest::newRow(dialog) << dialog << int(QAccessible::AlertMessage);
        }
        for (const char* dialog : {"WhatDoForm", "AboutBox"}) {
            QTest::newRow(dialog) << dialog << int(QAccessible::Dialog);
        }
    }
    void refusalsAreAlerts() {
        QFETCH(QString, dialog);
        QFETCH(int, role);
        auto* window = ui_.form->findChild<QDialog*>(dialog);
        QVERIFY(window);
        QCOMPARE(int(QAccessible::queryAccessibleInterface(window)->role()), role);
    }

    // The three refusals whose text box takes input say what the user left there.
    void editedMessageIsWhatTheDialogSays_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* dialog : {"YearWendrake", "AJSNWendrake", "FebWendrake"}) {
            QTest::newRow(dialog) << dialog;
        }
    }
    void editedMessageIsWhatTheDialogSays() {
        QFETCH(QString, dialog);
        const QString message = TextsOf(dialog).spoken();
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
