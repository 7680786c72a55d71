// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "ProgramFixture.h"
#include "WindowChecks.h"
#include "dialogs/AboutBox.h"
#include "dialogs/WhatDoForm.h"

#include <QtTest>

namespace {

const QStringList kSecondaryWindows{"mdyWendrake",   "YearWendrake", "AJSNWendrake", "FebWendrake",
                                    "NoLettersForm", "WhatDoForm",   "AboutBox"};

QPushButton* OkOf(QDialog* window) { return window->findChild<QPushButton*>(); }

} // namespace

class TestFocusAndModality : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;

    // Where the toolkit, the widgets and the window system each say the keyboard is.
    void keyboardIsWith(QWidget* window) {
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        QCOMPARE(QApplication::activeWindow(), window);
        QVERIFY(window->isActiveWindow());
    }

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowActive(ui_.form)); }
    void init() {
        ui_.reset();
        program_.user.events.clear();
        program_.user.active = false;
    }
    void cleanup() { ProgramFixture::hideOtherWindows(); }

    // Closing only hides: the window system's window, which the window manager knows by its
    // place, size and state, is the same at every showing, whichever way it was closed.
    void sameNativeWindowAtEveryShowing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        for (const QString& name : kSecondaryWindows) {
            for (const char* how : {"OK", "Enter", "Space", "frame"}) {
                QTest::addRow("%s by %s", qPrintable(name), how) << name << QString(how);
            }
        }
    }
    void sameNativeWindowAtEveryShowing() {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QDialog* window = SecondaryWindow(name);
        QVERIFY(ShowActive(window));
        const QPointer<QWindow> native = window->windowHandle();
        const WId id = window->winId();
        OkOf(window)->setFocus();
        if (how == "OK") {
            OkOf(window)->click();
        } else if (how == "Enter") {
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        } else if (how == "Space") {
            QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        } else {
            window->close();
        }
        QVERIFY(!window->isVisible());
        QVERIFY(native && native->handle());
        QCOMPARE(window->windowHandle(), native.data());
        QVERIFY(ShowActive(window));
        QCOMPARE(window->windowHandle(), native.data());
        QCOMPARE(window->winId(), id);
        window->hide();
    }

    // After every close the keyboard is back with the main window, and the toolkit, the
    // widgets and the window system agree on it.
    void keyboardBackWithTheMainWindowAfterEveryClose_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : kSecondaryWindows) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void keyboardBackWithTheMainWindowAfterEveryClose() {
        QFETCH(QString, name);
        QDialog* window = SecondaryWindow(name);
        QVERIFY(ShowActive(window));
        keyboardIsWith(window);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QVERIFY(!window->isVisible());
        keyboardIsWith(ui_.form);
        // Another program takes the keyboard (here a window of no widget): nothing of the
        // program claims it back within half a caret's blink, by which a window drawn active
        // would have shown its caret.
        QWindow other;
        other.resize(40, 40);
        other.show();
        other.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
        QCOMPARE(QApplication::activeWindow(), nullptr);
        QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
        QVERIFY(!focusMoves.wait(QApplication::cursorFlashTime() / 2));
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }

    // The about box minimised alone by the window manager while the main window has the
    // keyboard would have no taskbar entry to come back from: it comes back, in answer to
    // its own minimised state, not after a wait for its owner, which a window manager that
    // takes the owner along would have minimised first.
    void dialogMinimisedAloneComesBackAtOnce() {
        QVERIFY(ShowActive(AboutBox));
        ui_.form->activateWindow();
        keyboardIsWith(ui_.form);
        QSignalSpy states(AboutBox->windowHandle(), &QWindow::windowStateChanged);
        AboutBox->windowHandle()->setWindowStates(Qt::WindowMinimized);
        QVERIFY(states.wait()); // the box back: its state changes again
        QCOMPARE(states.first().first().value<Qt::WindowState>(), Qt::WindowMinimized);
        QCoreApplication::sendPostedEvents(); // what the program did about it, nothing later
        QVERIFY(!AboutBox->isMinimized());
        QVERIFY(!ui_.form->isMinimized());
        keyboardIsWith(AboutBox);
    }

    // The main window minimised, and then the about box with it: the box stays with its
    // owner, and neither comes back by itself.
    void dialogMinimisedAfterItsOwnerStaysWithIt() {
        QVERIFY(ShowActive(AboutBox));
        ui_.form->activateWindow();
        keyboardIsWith(ui_.form);
        // Each widget's own state changes once the toolkit has told it, which is when the
        // program looks at it (Qt 6.8's QWindow tells its own change at once, 6.4's later).
        ui_.form->windowHandle()->setWindowStates(Qt::WindowMinimized);
        QTRY_VERIFY(ui_.form->isMinimized());
        AboutBox->windowHandle()->setWindowStates(Qt::WindowMinimized);
        QTRY_VERIFY(AboutBox->isMinimized());
        QCoreApplication::sendPostedEvents(); // what the program did about it
        QVERIFY(AboutBox->isMinimized());
        QVERIFY(ui_.form->isMinimized());
        // The window manager brings back the owner, and its transients with it.
        ui_.form->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!ui_.form->isMinimized());
        AboutBox->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!AboutBox->isMinimized());
        ui_.form->activateWindow();
        keyboardIsWith(ui_.form);
    }

    // A quick user types an access letter and Enter at once, before the letter's window is
    // up: that window opens, and no command of the window below runs under it. (The stand-in
    // user closes each modal window once the keys typed before it was up are handled.)
    void accessLetterThenEnterOpensOnlyItsWindow_data() {
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Alt+H") << Qt::Key_H << "WhatDoForm";
    }
    void accessLetterThenEnterOpensOnlyItsWindow() {
        QFETCH(Qt::Key, letter);
        QFETCH(QString, opens);
        program_.user.active = true;
        QWindow* main = ui_.form->windowHandle();
        QTimer::singleShot(0, main,
                           [main, letter] { QTest::keyClick(main, letter, Qt::AltModifier); });
        QTimer::singleShot(0, main,
                           [] { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); });
        QTRY_VERIFY(!program_.user.events.isEmpty() && !QApplication::activeModalWidget());
        QCOMPARE(program_.user.events, QStringList{opens}); // and no beep
        QVERIFY(ui_.answer()->text().isEmpty());
    }
};

QTEST_MAIN(TestFocusAndModality)
#include "tst_focus_and_modality.moc"
