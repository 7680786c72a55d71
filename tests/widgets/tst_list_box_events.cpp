// What a list tells screen readers as a key moves its selection: the new item gets the focus
// once per move, and a key that changes nothing tells nothing. A screen reader works through
// every event it is sent, so each one more per key is a lag when a key is held.
#include "ListBox.h"

#include <QAccessible>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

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

    void press(const QString& key) {
        const QKeySequence sequence(key);
        QTest::keyClick(list_, sequence[0].key(), sequence[0].keyboardModifiers());
    }

    // A user's pause between two keys, longer than a held key's pace (the list's own, 100
    // ms). Timers fire in the order they fall due, so once this one has fired the list's own
    // has too, however late a loaded machine runs either. Presses between two pauses come with
    // no event loop between them: to the list they are as close as a held key's, however long
    // a loaded machine takes over them.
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

    void init() {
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

    // The moves of a navigation key pressed as closely as a held key repeats are told as
    // one: the first at once, the item the selection stops on once the key stops.
    void heldKeyToldAtItsStartAndEnd_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("presses");
        QTest::newRow("Down") << "Down"
                              << "Down" << 12;
        QTest::newRow("Up") << "End"
                            << "Up" << 12;
        QTest::newRow("PageDown") << "Down"
                                  << "PgDown" << 12;
    }
    void heldKeyToldAtItsStartAndEnd() {
        QFETCH(QString, from);
        QFETCH(QString, key);
        QFETCH(int, presses);
        press(from);
        pause();
        const int before = list_->selectedIndex();
        ToldEvents().clear();
        press(key);
        const int first = list_->selectedIndex();
        for (int i = 1; i < presses; ++i) {
            press(key);
        }
        const int last = list_->selectedIndex();
        QVERIFY(last != first);
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{first});
        QTRY_COMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::SelectionAdd), (std::vector<int>{first, last}));
        QCOMPARE(toldRows(QAccessible::SelectionRemove), (std::vector<int>{before, first}));
    }

    // A key held on at the last item moves nothing, and holds nothing back: the item the
    // selection stopped on is told while the key still repeats there. Four repeats, each
    // well within the list's pace, take twice that pace in all; a loaded machine that
    // repeats more slowly only tells it sooner. From the second item, whose last page is
    // short.
    void keyHeldOnAtTheEndTellsWhereItStopped() {
        press("Down");
        press("Down");
        pause();
        const int last = list_->count() - 1;
        ToldEvents().clear();
        press("PgDown");
        const int first = list_->selectedIndex();
        for (int page = 1; page < list_->count(); ++page) { // past the end, a page at least
            press("PgDown");
        }
        QCOMPARE(list_->selectedIndex(), last);
        for (int repeat = 0; repeat < 4; ++repeat) {
            QEventLoop loop;
            QTimer::singleShot(50, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
            press("PgDown");
        }
        QCOMPARE(list_->selectedIndex(), last);
        QCOMPARE(toldRows(QAccessible::Focus), (std::vector<int>{first, last}));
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

    // A focus that leaves the list while a move is still to be told takes it along: the
    // selection is told, the focus is not.
    void leavingTellsTheSelection() {
        press("Down");
        pause();
        press("Down");
        ToldEvents().clear();
        press("Down");
        const int last = list_->selectedIndex();
        window_.setFocus();
        QCOMPARE(toldRows(QAccessible::SelectionAdd), std::vector<int>{last});
        pause();
        QCOMPARE(toldRows(QAccessible::Focus), std::vector<int>{});
    }
};

QTEST_MAIN(TestListBoxEvents)
#include "tst_list_box_events.moc"
