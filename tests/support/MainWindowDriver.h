// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "accessibility/AccessibleFactories.h"
#include "app/WendrakeForm.h"
#include "app/WindowSet.h"
#include "widgets/GlyphButton.h"
#include "widgets/ListBox.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Creates the program's windows and shows the main window, as the program starts.
inline std::unique_ptr<WindowSet> StartWindows() {
    InstallAccessibleFactories();
    auto windows = std::make_unique<WindowSet>();
    WendrakeForm->show();
    if (!QTest::qWaitForWindowExposed(WendrakeForm)) {
        qFatal("the main window did not show");
    }
    return windows;
}

// One of the secondary windows, found by its name among the main window's children.
inline QDialog* SecondaryWindow(const QString& name) {
    auto* window = WendrakeForm->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
    if (!window) {
        qFatal("no window named %s", qPrintable(name));
    }
    return window;
}

// Finds the main window's controls by their names, as a user finds them by their labels.
struct MainWindowDriver {
    TWendrakeForm* form = WendrakeForm;

    template <typename T = QWidget> T* control(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget) {
            qFatal("no control named %s", name);
        }
        return widget;
    }
    ListBox* months() const { return control<ListBox>("MonthListBox"); }
    ListBox* dates() const { return control<ListBox>("DateListBox"); }
    QLineEdit* year() const { return control<QLineEdit>("YearEdit"); }
    GlyphButton* button(const char* name) const { return control<GlyphButton>(name); }
    QLabel* answer() const { return control<QLabel>("MessageLabel"); }
    QColor windowColour() const { return control("ClientArea")->palette().color(QPalette::Window); }

    // Shows the window, active, in its start state: nothing entered, no answer, silver.
    void reset() const {
        form->setMonthIndex(-1);
        form->setDateIndex(-1);
        form->setYearText(u"");
        form->setAnswerLine({});
        form->setWindowColour({192, 192, 192});
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        months()->setFocus();
    }

    // Enters a date with the keyboard alone, as a user would, and presses Enter.
    void typeDate(int month1, int day, const QString& yearText) const {
        months()->setFocus();
        QTest::keyClick(months(), Qt::Key_Home);
        for (int i = 1; i < month1; ++i) {
            QTest::keyClick(months(), Qt::Key_Down);
        }
        QTest::keyClick(months(), Qt::Key_Tab);
        QTest::keyClick(dates(), Qt::Key_Home);
        for (int i = 1; i < day; ++i) {
            QTest::keyClick(dates(), Qt::Key_Down);
        }
        QTest::keyClick(dates(), Qt::Key_Tab);
        QTest::keyClicks(year(), yearText);
        QTest::keyClick(year(), Qt::Key_Return);
    }
};
