// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// What a list tells screen readers as a key moves its selection: the new item gets the focus
// once per move, a key that changes nothing tells nothing, and a held key's repeats are told
// as one move. A screen reader works through every event it is sent, so each one more per key
// is a lag when a key is held.
#include "widgets/ListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <vector>

namespace {

struct Told {
    QObject* object;
    QAccessible::Event type;
    int child;
};

// Qt calls the handler with no context, so what it was told has to live here.
std::vector<Told>& ToldEvents() {
    static std::vector<Told> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    ToldEvents().push_back({event->object(), event->type(), event->child()});
}

QStringList Days() {
    QStringList days;
    for (int day = 1; day <= 31; ++day) {
        days << QString::number(day);
    }
    return days;
}

// The X server's own autorepeat, off for a key held down in a case that plays the repeats
// itself, and back on after it.
void SetAutoRepeat(bool on) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    const quint32 mode = on ? XCB_AUTO_REPEAT_MODE_ON : XCB_AUTO_REPEAT_MODE_OFF;
    xcb_change_keyboard_control(x11->connection(), XCB_KB_AUTO_REPEAT_MODE, &mode);
    xcb_flush(x11->connection());
}

// A key pressed or let go at the X server, as a keyboard does (xdotool, through the XTest
// extension): the X server keeps it down or up, and sends the event to the window with the
// keyboard focus.
void XKey(const char* upOrDown, const QString& key) {
    QCOMPARE(QProcess::execute("xdotool", {upOrDown, key}), 0);
}

// The key code of the last key press the watched object had, as the window system sent it.
class KeyCodeSeen : public QObject {
public:
    quint32 keycode = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            keycode = static_cast<QKeyEvent*>(event)->nativeScanCode();
        }
        return false;
    }
};

} // namespace

class TestListBoxEvents : public QObject {
    Q_OBJECT

    QWidget window_;
    ListBox* list_ = nullptr;

    // The list's items told of, in order.
    std::vector<int> toldRows(QAccessible::Event type) const {
        std::vector<int> rows;
        for (const Told& told : ToldEvents()) {
            if (told.object == list_ && told.type == type) {
                rows.push_back(told.child);
            }
        }
        return rows;
    }

    // The key named as in a key sequence ("Down", "PgDown", "2"), as a user presses it once:
    // a press and a release, neither marked as a repeat.
    void press(const QString& key) {
        const QKeySequence sequence(key);
        QTest::keyClick(list_, sequence[0].key(), sequence[0].keyboardModifiers());
    }

    // A held key as the window system sends it to the widget with the keyboard focus: its
    // press, then for each repeat a release and a press both marked as repeats (X's own
    // autorepeat as Qt's X11 plugin reads it, and Qt's Wayland plugin's own repeats), and at
    // last its real release.
    void keyDown(const QString& key) { send(QEvent::KeyPress, key, false); }
    void keyRepeat(const QString& key) {
        send(QEvent::KeyRelease, key, true);
        send(QEvent::KeyPress, key, true);
    }
    void keyUp(const QString& key) { send(QEvent::KeyRelease, key, false); }

    static void send(QEvent::Type type, const QString& key, bool autoRepeat) {
        send(type, QKeySequence(key)[0], key.size() == 1 ? key : QString(), autoRepeat);
    }
    static void send(QEvent::Type type, QKeyCombination key, const QString& text, bool autoRepeat) {
        QKeyEvent event(type, key.key(), key.keyboardModifiers(), text, autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    bool heldAtX_ = false; // Down is held at the X server, its autorepeat off

    void letGoAtX() {
        if (heldAtX_) {
            heldAtX_ = false;
            XKey("keyup", "Down");
            SetAutoRepeat(true);
        }
    }

    // A user's pause between two keys, as long as a loaded machine may take between two
    // repeats of a held key: the event loop runs and time passes. Time alone tells nothing.
    static void pause() {
        QEventLoop loop;
        QTimer::singleShot(200, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

private slots:
    void initTestCase() {
        // Qt's accessibility comes on once it has reached the accessibility bus.
        QTRY_VERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(Record);
        list_ = new ListBox(Days(), &window_);
        list_->setGeometry(0, 0, 57, 97);
        window_.show();
        window_.activateWindow(); // no window manager gives it the keyboard
        list_->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    // A key held at the X server is let go however its case ended.
    void cleanup() { letGoAtX(); }

    // The focus leaves the list and comes back: nothing of a key held in the case before is
    // left.
    void init() {
        window_.setFocus();
        list_->setFocus();
        list_->setSelectedIndex(-1);
        QTRY_VERIFY(list_->hasFocus());
        pause();
    }

    // Before each row the list has the focus and nothing selected. Each key is pressed after
    // a pause, as a user presses one key after another; the one focus it tells, at once, is
    // the item it selected, and a key that leaves the selection where it was tells none.
    void oneFocusPerMove_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("first Down selects the item under the caret") << "Down";
        QTest::newRow("Downs") << "Down Down Down Down";
        QTest::newRow("Ups from the end") << "End Up Up";
        QTest::newRow("PageDowns to the end and on") << "Down PgDown PgDown PgDown PgDown PgDown "
                                                        "PgDown PgDown PgDown PgDown";
        QTest::newRow("End, End") << "Down End End";
        QTest::newRow("Down at the end") << "End Down Down";
        QTest::newRow("Up and Home at the start") << "Down Up Home";
        QTest::newRow("type-ahead") << "2 5 1";
    }
    void oneFocusPerMove() {
        QFETCH(QString, keys);
        for (const QString& key : keys.split(' ')) {
            pause();
            const int before = list_->selectedIndex();
            ToldEvents().clear();
            press(key);
            const int after = list_->selectedIndex();
            QVERIFY2(after != -1, qPrintable(key));
            const std::vector<int> moved =
                after == before ? std::vector<int>{} : std::vector<int>{after};
            QCOMPARE(toldRows(QAccessible::Focus), moved);
            QCOMPARE(toldRows(QAccessible::SelectionAdd), moved);
            pause();
            QCOMPARE(toldRows(QAccessible::Focus), moved);
        }
    }

    // Keys pressed one after another, however quickly, are each pressed on purpose: each move
    // is told as it is made.
    void separatePressesToldEach_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("keys");
        QTest::newRow("Downs") << "Down"
                               << "Down Down Down Down";
        QTest::newRow("Ups") << "End"
                             << "Up Up Up";
        QTest::newRow("PageDowns") << "Down"
                                   << "PgDown PgDown PgDown";
        QTest::newRow("Down, End, Home") << "Down"
                                         << "Down End Home";
    }
    void separatePressesToldEach() {
        QFETCH(QString, from);
        QFETCH(QString, keys);
        press(from);
        pause();
        ToldEvents().clear();
        std::vector<int> moves;
        for (const QString& key : keys.split(' ')) {
            press(key);
            moves.push_back(list_->selectedIndex());
            QCOMPARE(toldRows(QAccessible::Focus), moves);
            QCOMPARE(toldRows(QAccessible::SelectionAdd), moves);
        }
        pause();
        QCOMPARE(toldRows(QAccessible::Focus), moves);
    }

    // A held navigation key's moves are told as one: its press's at once, the item the
    // selection stops on at its release. However long its repeats take, nothing is told
    // between them.
    void heldKeyToldAtItsPressAndRelease_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("repeats");
        QTest::newRow("Down") << "Down"
                              << "Down" << 11;
        QTest::newRow("Up") << "End"
                            << "Up" << 11;
        QTest::newRow("PageDown") << "Down"
                                  << "PgDown" << 4;
    }
    void heldKeyToldAtItsPressAndRelease() {
        QFETCH(QString, from);
        QFETCH(QString, key);
        QFETCH(int, repeats);
        press(from);
        pause();
        const int before = list_->selectedIndex();
        ToldEvents().clear();
        keyDown(key);
        const int first = list_->selectedIndex();
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        for (int i = 0; i < repeats; ++i) {
            keyRepeat(key);
        }
        pause();
        keyRepeat(key);
        const int last = list_->selectedIndex();
        QVERIFY(last != first);
        QVERIFY2(last != 0 && last != list_->count() - 1, "stopped by the key, not at an end");
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        keyUp(key);
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::SelectionAdd), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::SelectionRemove), (std::vector<int>{before, first}));
        pause();
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
    }

    // A key held on at the last item moves nothing, and holds nothing back: the item the
    // selection stopped on is told at the first repeat that moves nothing, while the key still
    // repeats there, and nothing more at its release. From the second item, whose last page is
    // short.
    void keyHeldOnAtTheEndTellsWhereItStopped() {
        press("Down");
        press("Down");
        pause();
        const int last = list_->count() - 1;
        ToldEvents().clear();
        keyDown("PgDown");
        const int first = list_->selectedIndex();
        while (list_->selectedIndex() != last) {
            keyRepeat("PgDown");
        }
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        keyRepeat("PgDown");
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
        for (int repeat = 0; repeat < 3; ++repeat) {
            keyRepeat("PgDown");
        }
        keyUp("PgDown");
        QCOMPARE(list_->selectedIndex(), last);
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::SelectionAdd), (std::vector<int>{first, last}));
    }

    // After a key that moved nothing, the next move is told at once.
    void keyThatMovesNothingHoldsNothingBack() {
        press("End");
        pause();
        ToldEvents().clear();
        press("PgDown");
        press("2");
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{1});
    }

    // Typing ahead is told letter by letter, however quickly typed.
    void typeAheadToldAtOnce() {
        press("Down");
        pause();
        ToldEvents().clear();
        press("2");
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{1});
        press("5");
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{1, 24}));
    }

    // A held letter's repeats type ahead each ("2", "22", then "222", which no item starts
    // with): each move is told as it is made.
    void heldLetterToldAtEachRepeat() {
        // Letters typed within the keyboard input interval are one search: this one begins
        // after it, whatever the case before typed.
        QEventLoop loop;
        QTimer::singleShot(QApplication::keyboardInputInterval() + 1, Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
        press("Down");
        pause();
        ToldEvents().clear();
        keyDown("2");
        std::vector<int> moves{list_->selectedIndex()};
        for (int repeat = 0; repeat < 3; ++repeat) {
            keyRepeat("2");
            if (list_->selectedIndex() != moves.back()) {
                moves.push_back(list_->selectedIndex());
            }
            QCOMPARE(toldRows(QAccessible::Focus), moves);
        }
        QVERIFY(moves.size() > 1);
        keyUp("2");
        QCOMPARE(toldRows(QAccessible::Focus), moves);
    }

    // A repeat's release that Qt does not mark as a repeat (its X11 plugin did not find the
    // repeat's press queued behind it yet) is a repeat's all the same while the X server holds
    // the key down: nothing is told until the key's own release. The key is held at the X
    // server; the repeats, as Qt sends them then, are played here.
    void repeatTakenForTheKeysReleaseWhileXHoldsTheKey() {
        press("Down");
        pause();
        SetAutoRepeat(false);
        KeyCodeSeen seen;
        list_->installEventFilter(&seen);
        ToldEvents().clear();
        heldAtX_ = true;
        XKey("keydown", "Down");
        QTRY_VERIFY(seen.keycode != 0);
        const int first = list_->selectedIndex();
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        for (int repeat = 0; repeat < 3; ++repeat) {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent event(type, Qt::Key_Down, Qt::NoModifier, seen.keycode, 0, 0);
                QApplication::sendEvent(list_, &event);
            }
        }
        const int last = list_->selectedIndex();
        QCOMPARE(last, first + 3);
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        letGoAtX();
        list_->removeEventFilter(&seen);
        QTRY_COMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::SelectionAdd), (std::vector<int>{first, last}));
    }

    // Another key pressed while a navigation key is held is pressed on purpose: what the held
    // key held back is told, then that key's move, at once; the held key's release tells
    // nothing more.
    void keyPressedDuringAHeldKeyTellsWhatWasHeldBack() {
        press("Down");
        pause();
        ToldEvents().clear();
        keyDown("Down");
        const int first = list_->selectedIndex();
        for (int repeat = 0; repeat < 3; ++repeat) {
            keyRepeat("Down");
        }
        const int held = list_->selectedIndex();
        press("2");
        const int typed = list_->selectedIndex();
        QVERIFY(typed != held);
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, held, typed}));
        keyUp("Down");
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, held, typed}));
    }

    // Only the held key's own release tells where it stopped: a modifier let go meanwhile
    // does not.
    void heldKeyWaitsForItsOwnRelease() {
        press("Down");
        pause();
        send(QEvent::KeyPress, Qt::Key_Shift, QString(), false);
        ToldEvents().clear();
        keyDown("Shift+Down");
        const int first = list_->selectedIndex();
        keyRepeat("Shift+Down");
        keyRepeat("Shift+Down");
        send(QEvent::KeyRelease, Qt::Key_Shift | Qt::ShiftModifier, QString(), false);
        keyRepeat("Down");
        const int last = list_->selectedIndex();
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        keyUp("Down");
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
    }

    // A focus that leaves the list while a held key's moves are held back takes them along:
    // the selection is told, the focus is not. The key's release, which then reaches the
    // widget with the focus, is not waited for: once the focus is back, a move is told at
    // once.
    void leavingTellsTheSelection() {
        press("Down");
        pause();
        ToldEvents().clear();
        keyDown("Down");
        const int first = list_->selectedIndex();
        keyRepeat("Down");
        keyRepeat("Down");
        const int last = list_->selectedIndex();
        window_.setFocus();
        QCOMPARE(toldRows(QAccessible::SelectionAdd), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        keyUp("Down");
        list_->setFocus();
        QTRY_VERIFY(list_->hasFocus());
        ToldEvents().clear();
        list_->setSelectedIndex(10);
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{10});
        QCOMPARE(toldRows(QAccessible::SelectionAdd), std::vector<int>{10});
    }

    // A key still held when the focus comes back to the list repeats there: the first move
    // the list sees of it is told at once, as a press is, the others at its release.
    void keyHeldAcrossTheFocusLeavingAndComingBack() {
        press("Down");
        pause();
        keyDown("Down");
        keyRepeat("Down");
        window_.setFocus();
        list_->setFocus();
        QTRY_VERIFY(list_->hasFocus());
        ToldEvents().clear();
        keyRepeat("Down");
        const int first = list_->selectedIndex();
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        keyRepeat("Down");
        keyRepeat("Down");
        const int last = list_->selectedIndex();
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        keyUp("Down");
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
    }
};

QTEST_MAIN(TestListBoxEvents)
#include "tst_list_box_events.moc"
