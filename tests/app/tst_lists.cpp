// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "ProgramFixture.h"

#include <QScrollBar>
#include <QtTest>

// The month and date lists as a user meets them: every key from every state a list can be
// in, and the clicks that must not lose a choice. Each row starts from freshly created
// windows, as the program starts.
namespace {

enum class Start { StartUp, ErrorPath, WheelScroll, StripClick, ItemClick };

// Where each start state leaves a list: its selected row.
const char* NameOf(Start start) {
    switch (start) {
    case Start::StartUp:
        return "start-up";
    case Start::ErrorPath:
        return "error path";
    case Start::WheelScroll:
        return "wheel scroll";
    case Start::StripClick:
        return "click below the last item";
    case Start::ItemClick:
        return "click on the fifth item";
    }
    return "?";
}

struct Key {
    const char* name;
    int key;
    int modifiers;
};

// Each navigation key, as the main keys send it and as the keypad sends it with NumLock
// off (xcb reports KP_Down as Down with the keypad modifier); Ctrl and Shift change nothing.
const Key kNavigation[] = {
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"KP_Up", Qt::Key_Up, Qt::KeypadModifier},
    {"KP_Down", Qt::Key_Down, Qt::KeypadModifier},
    {"KP_Home", Qt::Key_Home, Qt::KeypadModifier},
    {"KP_End", Qt::Key_End, Qt::KeypadModifier},
    {"KP_PageUp", Qt::Key_PageUp, Qt::KeypadModifier},
    {"KP_PageDown", Qt::Key_PageDown, Qt::KeypadModifier},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier},
};

// The row each key selects: from no selection (the caret on the first item, or none) and
// from the fifth item. A page is the five whole items in view less one.
int ExpectedRow(const QString& key, bool fromFifth, int last) {
    const QString bare = QString(key).remove("KP_").remove("Ctrl+").remove("Shift+");
    const int from = fromFifth ? 4 : 0;
    if (bare == "Up") {
        return fromFifth ? 3 : 0;
    }
    if (bare == "Down") {
        return fromFifth ? 5 : 0;
    }
    if (bare == "Home") {
        return 0;
    }
    if (bare == "End") {
        return last;
    }
    if (bare == "PageUp") {
        return std::max(from - 4, 0);
    }
    return std::min(from + 4, last); // PageDown
}

// Turns the mouse wheel down by notches, one at a time as a wheel sends them.
void Wheel(QWidget* viewport, int notches) {
    const QPointF at(10, 10);
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
}

// Below the last item once the list is scrolled to its end.
QPoint StripBelowTheLastItem(ListBox* list) {
    Wheel(list->viewport(), list->count());
    return {10, list->viewport()->height() - 3};
}

} // namespace

class TestLists : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program_;
    MainWindowDriver ui_;

    void startFresh() {
        program_.reset();
        program_ = std::make_unique<ProgramFixture>();
        ui_ = program_->ui;
        ui_.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ui_.form));
    }

    ListBox* list(const QString& name) const { return ui_.control<ListBox>(qPrintable(name)); }

    void bringTo(Start start, ListBox* list) {
        list->setFocus();
        switch (start) {
        case Start::StartUp:
            break;
        case Start::ErrorPath:
            ui_.form->setMonthIndex(4);
            ui_.form->setDateIndex(2);
            ui_.form->setYearText(u"abc");
            ui_.button("OKbutt")->click();
            QCOMPARE(program_->user.events, (QStringList{"beep", "NoLettersForm"}));
            list->setFocus();
            break;
        case Start::WheelScroll:
            Wheel(list->viewport(), 1);
            QVERIFY(list->verticalScrollBar()->value() > 0);
            break;
        case Start::StripClick: {
            const QPoint strip = StripBelowTheLastItem(list);
            QVERIFY(!list->indexAt(strip).isValid());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, strip);
            break;
        }
        case Start::ItemClick:
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(4)).center());
            break;
        }
        QCOMPARE(list->selectedIndex(), start == Start::ItemClick ? 4 : -1);
    }

    static bool ShowsItem(ListBox* list, int row) {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
    }

private slots:
    void init() { startFresh(); }
    void cleanupTestCase() { program_.reset(); }

    void navigationKeys_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        for (const auto& [listName, last] : {std::pair{"MonthListBox", 11}, {"DateListBox", 30}}) {
            for (const Start start : {Start::StartUp, Start::ErrorPath, Start::WheelScroll,
                                      Start::StripClick, Start::ItemClick}) {
                for (const Key& key : kNavigation) {
                    QTest::addRow("%s, %s, %s", listName, NameOf(start), key.name)
                        << listName << int(start) << key.key << key.modifiers
                        << ExpectedRow(key.name, start == Start::ItemClick, last);
                }
            }
        }
    }
    void navigationKeys() {
        QFETCH(QString, listName);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        ListBox* box = list(listName);
        bringTo(Start(start), box);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->selectedIndex(), expected);
        QVERIFY(ShowsItem(box, expected));
        // A second press goes on from the item the first one chose.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->selectedIndex(), std::min(expected + 1, box->count() - 1));
    }

    // With NumLock on the keypad types digits: the type-ahead search of the date list.
    void typeAhead_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("keypad");
        QTest::addColumn<int>("expected");
        for (const Start start : {Start::StartUp, Start::ErrorPath, Start::WheelScroll,
                                  Start::StripClick, Start::ItemClick}) {
            const int unchanged = start == Start::ItemClick ? 4 : -1;
            QTest::addRow("months, %s, d", NameOf(start))
                << "MonthListBox" << int(start) << "d" << 0 << 11;
            QTest::addRow("months, %s, ma", NameOf(start))
                << "MonthListBox" << int(start) << "ma" << 0 << 2;
            QTest::addRow("months, %s, keypad 2", NameOf(start))
                << "MonthListBox" << int(start) << "2" << 1 << unchanged;
            QTest::addRow("dates, %s, 31", NameOf(start))
                << "DateListBox" << int(start) << "31" << 0 << 30;
            // A search goes on from the chosen item: from 5, "2" finds 20.
            QTest::addRow("dates, %s, keypad 2", NameOf(start))
                << "DateListBox" << int(start) << "2" << 1 << (start == Start::ItemClick ? 19 : 1);
            QTest::addRow("dates, %s, keypad 2 9", NameOf(start))
                << "DateListBox" << int(start) << "29" << 1 << 28;
        }
    }
    void typeAhead() {
        QFETCH(QString, listName);
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, keypad);
        QFETCH(int, expected);
        ListBox* box = list(listName);
        bringTo(Start(start), box);
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        for (const QChar c : typed) {
            const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                            : Qt::Key(Qt::Key_A + (c.toLatin1() - 'a'));
            QTest::keyClick(box, key, modifiers);
        }
        QCOMPARE(box->selectedIndex(), expected);
        if (expected >= 0) {
            QVERIFY(ShowsItem(box, expected));
        }
    }

    // Once chosen, an item stays chosen until another is chosen or the error path clears it.
    void choiceIsNeverLost_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        for (const auto& [listName, lastItem] :
             {std::pair{"MonthListBox", 11}, {"DateListBox", 30}}) {
            QTest::addRow("%s, click below the last item", listName) << listName << "strip" << 4;
            QTest::addRow("%s, Ctrl+click below the last item", listName)
                << listName << "ctrl strip" << 4;
            QTest::addRow("%s, Ctrl+click on the chosen item", listName)
                << listName << "ctrl chosen" << 4;
            QTest::addRow("%s, Ctrl+Space", listName) << listName << "ctrl space" << 4;
            QTest::addRow("%s, Space", listName) << listName << "space" << 4;
            QTest::addRow("%s, Ctrl+click on another item", listName)
                << listName << "ctrl other" << 2;
            QTest::addRow("%s, drag from the last item below it", listName)
                << listName << "drag" << lastItem;
            QTest::addRow("%s, right click below the last item", listName)
                << listName << "right strip" << 4;
        }
    }
    void choiceIsNeverLost() {
        QFETCH(QString, listName);
        QFETCH(QString, action);
        QFETCH(int, expected);
        ListBox* box = list(listName);
        bringTo(Start::ItemClick, box);
        QWidget* viewport = box->viewport();
        const QPoint chosen = box->visualItemRect(box->item(4)).center();
        const QPoint other = box->visualItemRect(box->item(2)).center();
        if (action == "ctrl chosen") {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, chosen);
        } else if (action == "ctrl space") {
            QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
        } else if (action == "space") {
            QTest::keyClick(box, Qt::Key_Space);
        } else if (action == "ctrl other") {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, other);
        } else if (action == "drag") {
            const QPoint strip = StripBelowTheLastItem(box);
            const QPoint last = box->visualItemRect(box->item(box->count() - 1)).center();
            QTest::mousePress(viewport, Qt::LeftButton, {}, last);
            QMouseEvent move(QEvent::MouseMove, strip, viewport->mapToGlobal(strip), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, strip);
        } else {
            const QPoint strip = StripBelowTheLastItem(box);
            QVERIFY(!box->indexAt(strip).isValid());
            const Qt::MouseButton button =
                action == "right strip" ? Qt::RightButton : Qt::LeftButton;
            const Qt::KeyboardModifiers modifiers =
                action == "ctrl strip" ? Qt::ControlModifier : Qt::NoModifier;
            QTest::mouseClick(viewport, button, modifiers, strip);
        }
        QCOMPARE(box->selectedIndex(), expected);
        // Still a choice the OK command reads.
        QCOMPARE(listName == "MonthListBox" ? ui_.form->monthIndex() : ui_.form->dateIndex(),
                 expected);
    }

    // Seen end to end: after the error path, End in the date list chose 1 instead of 31.
    void keysAfterTheErrorPathGiveTheDateTheyName() {
        bringTo(Start::ErrorPath, ui_.months());
        QTest::keyClick(ui_.months(), Qt::Key_Home);
        QTest::keyClick(ui_.months(), Qt::Key_Tab);
        QTest::keyClick(ui_.dates(), Qt::Key_End);
        QTest::keyClick(ui_.dates(), Qt::Key_Tab);
        QTest::keyClicks(ui_.year(), "1901");
        QTest::keyClick(ui_.year(), Qt::Key_Return);
        QCOMPARE(ui_.answer()->text(), QString("Was/is/will be a Thursday.")); // 31 January 1901
        QCOMPARE(program_->user.events, (QStringList{"beep", "NoLettersForm"}));
    }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
