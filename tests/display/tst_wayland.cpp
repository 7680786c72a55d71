// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "ProgramFixture.h"
#include "desktop/FocusChangeActivation.h"
#include "dialogs/AboutBox.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtTest>

// Runs as a client of a Wayland compositor, which places the windows itself: every window
// must still open, take its input and close.
class TestWayland : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;
    ModalRecorder& user_ = program_.user;

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("wayland")); }

    void init() {
        user_.events.clear();
        user_.whileOpen = nullptr;
    }
    void cleanup() { ProgramFixture::hideOtherWindows(); }

    void everyRefusalOpensAndClosesItsDialog_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("date");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("missing") << -1 << -1 << ""
                                 << "mdyWendrake";
        QTest::newRow("range") << 0 << 0 << "1900"
                               << "YearWendrake";
        QTest::newRow("thirty") << 3 << 30 << "2000"
                                << "AJSNWendrake";
        QTest::newRow("February") << 1 << 29 << "2000"
                                  << "FebWendrake";
        QTest::newRow("letters") << 0 << 0 << "abc"
                                 << "NoLettersForm";
    }
    void everyRefusalOpensAndClosesItsDialog() {
        QFETCH(int, month);
        QFETCH(int, date);
        QFETCH(QString, year);
        QFETCH(QString, dialog);
        bool exposed = false;
        user_.whileOpen = [&](QDialog* open) {
            exposed = QTest::qWaitForWindowExposed(open);
        };
        ui_.form->setMonthIndex(month);
        ui_.form->setDateIndex(date);
        ui_.form->setYearText(year.toStdU16String());
        ui_.form->OKbuttClick();
        QCOMPARE(user_.events, (QStringList{"beep", dialog}));
        QVERIFY(exposed);
    }

    // Qt 6.4's plugin asks the compositor to activate the focus window at every focus change,
    // which under mutter kept a window opened from a menu from taking the keyboard: the
    // program finds that request and undoes it, once. Qt 6.5 and later make none, and there
    // is nothing to undo.
    void noActivationAtEveryFocusChange() {
        const bool requestedByTheToolkit = QLibraryInfo::version() < QVersionNumber(6, 5);
        QCOMPARE(DisconnectWaylandActivationOnFocusChange(), requestedByTheToolkit);
        QVERIFY(!DisconnectWaylandActivationOnFocusChange());
    }

    void helpAndAboutOpen() {
        ui_.form->WhatdoClick();
        QCOMPARE(user_.events, QStringList{"WhatDoForm"});
        ui_.form->AboutClick();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        ui_.form->AboutClick();
        QVERIFY(AboutBox->isVisible());
        AboutBox->close();
    }

    void answerStillShows() {
        ui_.form->setMonthIndex(0);
        ui_.form->setDateIndex(0);
        ui_.form->setYearText(u"2000");
        ui_.form->OKbuttClick();
        QCOMPARE(ui_.answer()->text(), QString("Was/is/will be a Saturday."));
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
