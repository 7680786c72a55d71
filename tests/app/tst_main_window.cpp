// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "Calendar.h"
#include "ProgramFixture.h"
#include "WindowChecks.h"
#include "weekday/DayNumber.h"
#include "widgets/Fonts.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QMenuBar>
#include <QtTest>

namespace {

using Buttons = QList<QString>;

const char* const kButtons[] = {"OKbutt", "CloseButt", "HelpButt"};

// Enter presses the focused button, or OK from the inputs; with Shift or Ctrl, and
// Escape, nothing.
void AddEnterAndEscapeRows() {
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Return in month list")
        << "MonthListBox" << int(Qt::Key_Return) << none << Buttons{"OKbutt"};
    QTest::newRow("keypad Enter in date list")
        << "DateListBox" << int(Qt::Key_Enter) << keypad << Buttons{"OKbutt"};
    QTest::newRow("Return in year box")
        << "YearEdit" << int(Qt::Key_Return) << none << Buttons{"OKbutt"};
    QTest::newRow("Return on OK") << "OKbutt" << int(Qt::Key_Return) << none << Buttons{"OKbutt"};
    QTest::newRow("Return on Close")
        << "CloseButt" << int(Qt::Key_Return) << none << Buttons{"CloseButt"};
    QTest::newRow("keypad Enter on Help")
        << "HelpButt" << int(Qt::Key_Enter) << keypad << Buttons{"HelpButt"};
    QTest::newRow("Shift+Return in list")
        << "MonthListBox" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << Buttons{};
    QTest::newRow("Ctrl+Return in year box")
        << "YearEdit" << int(Qt::Key_Return) << int(Qt::ControlModifier) << Buttons{};
    QTest::newRow("Shift+Return on Help")
        << "HelpButt" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << Buttons{};
    QTest::newRow("Ctrl+keypad Enter on OK")
        << "OKbutt" << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier)
        << Buttons{};
    QTest::newRow("Escape in list") << "MonthListBox" << int(Qt::Key_Escape) << none << Buttons{};
    QTest::newRow("Escape on a button") << "CloseButt" << int(Qt::Key_Escape) << none << Buttons{};
}

// Alt and the letter press from anywhere; the letter alone only from a button.
void AddAccessLetterRows() {
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+C in month list")
        << "MonthListBox" << int(Qt::Key_C) << alt << Buttons{"CloseButt"};
    QTest::newRow("Alt+H in year box")
        << "YearEdit" << int(Qt::Key_H) << alt << Buttons{"HelpButt"};
    QTest::newRow("Alt+H on OK") << "OKbutt" << int(Qt::Key_H) << alt << Buttons{"HelpButt"};
    QTest::newRow("c on OK") << "OKbutt" << int(Qt::Key_C) << int(Qt::NoModifier)
                             << Buttons{"CloseButt"};
    QTest::newRow("H on Close") << "CloseButt" << int(Qt::Key_H) << int(Qt::ShiftModifier)
                                << Buttons{"HelpButt"};
    QTest::newRow("h on Help") << "HelpButt" << int(Qt::Key_H) << int(Qt::NoModifier)
                               << Buttons{"HelpButt"};
    QTest::newRow("c in date list")
        << "DateListBox" << int(Qt::Key_C) << int(Qt::NoModifier) << Buttons{};
    QTest::newRow("h in year box")
        << "YearEdit" << int(Qt::Key_H) << int(Qt::NoModifier) << Buttons{};
    QTest::newRow("Ctrl+C on OK") << "OKbutt" << int(Qt::Key_C) << int(Qt::ControlModifier)
                                  << Buttons{};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;
    ModalRecorder& user_ = program_.user;

    // Which buttons were pressed while `action` ran. An access key presses its button for a
    // moment, so this waits until every button is up again.
    Buttons pressedDuring(const std::function<void()>& action) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* name : kButtons) {
            spies.push_back(std::make_unique<QSignalSpy>(ui_.button(name), &QPushButton::clicked));
        }
        action();
        const bool settled = QTest::qWaitFor([this] {
            return std::none_of(std::begin(kButtons), std::end(kButtons),
                                [this](const char* name) { return ui_.button(name)->isDown(); });
        });
        Buttons pressed;
        if (!settled) {
            pressed << "a button stayed down";
        }
        for (std::size_t i = 0; i < spies.size(); ++i) {
            if (!spies[i]->isEmpty()) {
                pressed << kButtons[i];
            }
        }
        return pressed;
    }

private slots:
    // The window as the program starts, before any test has used it.
    void initTestCase() {
        QVERIFY(QTest::qWaitForWindowActive(ui_.form));
        QCOMPARE(ui_.form->windowTitle(), QString("Brisklane's Wendrake"));
        QCOMPARE(ui_.months()->selectedIndex(), -1);
        QCOMPARE(ui_.dates()->selectedIndex(), -1);
        QCOMPARE(ui_.year()->text(), QString());
        QCOMPARE(ui_.answer()->text(), QString());
        // The answer line's width follows its sentence: before any answer it is as laid out,
        // and stays so when the window is resized.
        QCOMPARE(ui_.answer()->parentWidget(), ui_.control("ClientArea"));
        QCOMPARE(ui_.answer()->geometry(), QRect(125, 255, 4, 16));
        const QSize laidOut = ui_.form->size();
        ui_.form->resize(800, 600);
        QCOMPARE(ui_.answer()->geometry(), QRect(125, 255, 4, 16));
        ui_.form->resize(laidOut);
        QCOMPARE(ui_.windowColour(), QColor(192, 192, 192));
        QCOMPARE(QApplication::focusWidget(), ui_.months());
        QCOMPARE(DayNumber, std::int16_t(0));
        QCOMPARE(ui_.form->frameGeometry().topLeft(), QPoint(224, 116));
        QCOMPARE(ui_.form->frameGeometry().size(), QSize(526, 365));
    }

    void init() {
        ui_.reset();
        user_.events.clear();
        DayNumber = 0;
    }
    void cleanup() { ProgramFixture::hideOtherWindows(); }

    void controlsStandInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("MonthListBox") << "MonthListBox" << QRect(128, 40, 121, 97);
        QTest::newRow("DateListBox") << "DateListBox" << QRect(368, 40, 57, 97);
        QTest::newRow("YearEdit") << "YearEdit" << QRect(288, 160, 121, 24);
        QTest::newRow("OKbutt") << "OKbutt" << QRect(64, 208, 89, 33);
        QTest::newRow("CloseButt") << "CloseButt" << QRect(208, 208, 89, 33);
        QTest::newRow("HelpButt") << "HelpButt" << QRect(352, 208, 89, 33);
        QTest::newRow("MonthLabel") << "MonthLabel" << QRect(16, 40, 100, 16);
        QTest::newRow("DateLabel") << "DateLabel" << QRect(264, 40, 90, 16);
        QTest::newRow("YearLabel") << "YearLabel" << QRect(32, 160, 243, 16);
    }
    void controlsStandInPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        const QWidget* widget = ui_.control(qPrintable(name));
        QCOMPARE(widget->parentWidget(), ui_.control("ClientArea"));
        QCOMPARE(ui_.control("ClientArea")->y(), ui_.form->menuBar()->geometry().bottom() + 1);
        QCOMPARE(widget->geometry(), rect);
        const QSize before = ui_.form->size();
        ui_.form->resize(800, 600);
        QCOMPARE(widget->geometry(), rect);
        ui_.form->resize(before);
    }

    void listsHoldTheirItems() {
        QStringList months;
        for (int row = 0; row < ui_.months()->count(); ++row) {
            months << ui_.months()->item(row)->text();
            QCOMPARE(ui_.months()->visualItemRect(ui_.months()->item(row)).height(), 16);
        }
        QCOMPARE(months,
                 QStringList({"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"}));
        QCOMPARE(ui_.dates()->count(), 31);
        for (int row = 0; row < 31; ++row) {
            QCOMPARE(ui_.dates()->item(row)->text(), QString::number(row + 1));
        }
        QCOMPARE(ui_.months()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!ui_.months()->isSortingEnabled());
    }

    void tabVisitsTheControlsInOrder() {
        const QStringList expected{"DateListBox", "YearEdit", "OKbutt",
                                   "CloseButt",   "HelpButt", "MonthListBox"};
        for (const QString& name : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void firstDownSelectsTheFirstItem() {
        QTest::keyClick(ui_.months(), Qt::Key_Down);
        QCOMPARE(ui_.months()->selectedIndex(), 0);
        QTest::keyClick(ui_.months(), Qt::Key_Down);
        QCOMPARE(ui_.months()->selectedIndex(), 1);
        QTest::keyClick(ui_.months(), Qt::Key_End);
        QCOMPARE(ui_.months()->selectedIndex(), 11);
        QVERIFY(ui_.months()->viewport()->rect().contains(
            ui_.months()->visualItemRect(ui_.months()->item(11))));
    }

    void yearBoxTakesFourCharacters() {
        ui_.year()->setFocus();
        QTest::keyClicks(ui_.year(), "20001");
        QCOMPARE(ui_.year()->text(), QString("2000"));
        ui_.year()->clear();
        QApplication::clipboard()->setText("123456");
        ui_.year()->paste();
        QCOMPARE(ui_.year()->text(), QString("1234"));
    }

    void yearBoxSelectsItsTextOnKeyboardFocus() {
        ui_.form->setYearText(u"1999");
        ui_.dates()->setFocus();
        QTest::keyClick(ui_.dates(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui_.year());
        QCOMPARE(ui_.year()->selectedText(), QString("1999"));
        QTest::keyClicks(ui_.year(), "2000");
        QCOMPARE(ui_.year()->text(), QString("2000"));
    }

    void enterFrameMarksTheButtonEnterWouldPress_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("framed");
        QTest::newRow("month list") << "MonthListBox"
                                    << "OKbutt";
        QTest::newRow("year box") << "YearEdit"
                                  << "OKbutt";
        QTest::newRow("Close") << "CloseButt"
                               << "CloseButt";
        QTest::newRow("Help") << "HelpButt"
                              << "HelpButt";
        QTest::newRow("OK") << "OKbutt"
                            << "OKbutt";
    }
    void enterFrameMarksTheButtonEnterWouldPress() {
        QFETCH(QString, focus);
        QFETCH(QString, framed);
        ui_.control(qPrintable(focus))->setFocus();
        const QImage window = ui_.form->grab().toImage();
        for (const char* name : kButtons) {
            GlyphButton* button = ui_.button(name);
            QCOMPARE(button->showsDefaultFrame(), framed == name);
            const QRect drawn(button->mapTo(ui_.form, QPoint(0, 0)), button->size());
            const int thickness = DarkFrameThickness(window, drawn);
            QVERIFY2(framed == name ? thickness >= 2 : thickness == 0,
                     qPrintable(QString("%1: %2 px").arg(name).arg(thickness)));
        }
    }

    void keysPressTheirButtons_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Buttons>("pressed");
        AddEnterAndEscapeRows();
        AddAccessLetterRows();
    }
    void keysPressTheirButtons() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Buttons, pressed);
        QWidget* target = ui_.control(qPrintable(focus));
        target->setFocus();
        const Buttons actual = pressedDuring(
            [&] { QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(actual, pressed);
    }

    void plainLettersGoToTheInputs() {
        ui_.year()->setFocus();
        QTest::keyClick(ui_.year(), Qt::Key_C);
        QCOMPARE(ui_.year()->text(), QString("c"));
        ui_.months()->setFocus();
        QTest::keyClick(ui_.months(), Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(ui_.months()->selectedIndex(), 10); // November
    }

    // One date for each weekday, from both halves of the year.
    void keyboardAloneGivesTheAnswer_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::newRow("Sunday 1 January 1995") << 1 << 1 << 1995;
        QTest::newRow("Monday 1 October 2012") << 10 << 1 << 2012;
        QTest::newRow("Tuesday 29 February 2000") << 2 << 29 << 2000;
        QTest::newRow("Wednesday 3 March 1999") << 3 << 3 << 1999;
        QTest::newRow("Thursday 31 December 2099") << 12 << 31 << 2099;
        QTest::newRow("Friday 30 August 2024") << 8 << 30 << 2024;
        QTest::newRow("Saturday 1 January 2000") << 1 << 1 << 2000;
    }
    void keyboardAloneGivesTheAnswer() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        ui_.typeDate(month, day, QString::number(year));
        QCOMPARE(ui_.months()->selectedIndex(), month - 1);
        QCOMPARE(ui_.dates()->selectedIndex(), day - 1);
        const ExpectedAnswer expected = ExpectedAnswerFor(ChronoWeekday(year, month, day));
        QCOMPARE(ui_.answer()->text(), QString(expected.sentence));
        QCOMPARE(ui_.windowColour(), QColor(expected.red, expected.green, expected.blue));
    }

    void staticTextsFollowTheWindowColour() {
        ui_.typeDate(1, 1, "2000"); // a Saturday: fuchsia
        const QColor fuchsia(255, 0, 255);
        QCOMPARE(ui_.windowColour(), fuchsia);
        for (const char* name : {"MonthLabel", "DateLabel", "YearLabel", "MessageLabel"}) {
            const QLabel* label = ui_.control<QLabel>(name);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), fuchsia);
        }
        for (const char* name : {"MonthListBox", "DateListBox", "YearEdit"}) {
            QCOMPARE(ui_.control(name)->palette().color(QPalette::Base), QColor(Qt::white));
        }
        for (const char* name : kButtons) {
            QCOMPARE(ui_.button(name)->palette().color(QPalette::Button),
                     QApplication::palette().color(QPalette::Button));
        }
    }

    void answerLineGrowsToTheRight() {
        ui_.typeDate(3, 3, "1999"); // a Wednesday, the longest sentence
        const QLabel* answer = ui_.answer();
        QCOMPARE(answer->pos(), QPoint(125, 255));
        QCOMPARE(answer->height(), 16);
        QVERIFY(answer->width() >= answer->fontMetrics().horizontalAdvance(answer->text()));
    }

    void textsFitTheirPlacesInTheStandInFont() {
        QCOMPARE(QFontInfo(ui_.control("ClientArea")->font()).family(),
                 QString(Fonts::kStandInFamily));
        QCOMPARE(QFontInfo(ui_.control("ClientArea")->font()).pixelSize(), 13);
        for (const char* name : {"MonthLabel", "DateLabel", "YearLabel"}) {
            const QLabel* label = ui_.control<QLabel>(name);
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), name);
            QVERIFY2(metrics.height() <= label->height(), name);
        }
        for (const char* name : kButtons) {
            const GlyphButton* button = ui_.button(name);
            QVERIFY2(button->rect().contains(button->glyphRect()), name);
            const int caption = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
            QVERIFY2(button->glyphRect().right() + 4 + caption < button->width() - 4, name);
        }
    }

    void glyphsStandLeftOfCaptionsAsOneGroup() {
        const GlyphButton* close = ui_.button("CloseButt");
        const QRect glyph = close->glyphRect();
        QCOMPARE(glyph.size(), QSize(18, 18));
        const int caption = close->fontMetrics().horizontalAdvance("Close");
        const int group = 18 + 4 + caption;
        QVERIFY(qAbs(glyph.left() - (close->width() - group) / 2) <= 1);
        QCOMPARE(glyph.top(), (close->height() - 18) / 2);
    }

    // Where the glyph and the caption are drawn: the caption 4 pixels after the glyph, the
    // two centred in the button as one group.
    void captionFollowsTheGlyphAfterAGap_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("glyph");
        QTest::newRow("OK") << "OKbutt" << int(Glyph::CheckMark);
        QTest::newRow("Close") << "CloseButt" << int(Glyph::OpenDoor);
        QTest::newRow("Help") << "HelpButt" << int(Glyph::QuestionMark);
    }
    void captionFollowsTheGlyphAfterAGap() {
        QFETCH(QString, name);
        QFETCH(int, glyph);
        GlyphButton* button = ui_.button(qPrintable(name));
        const std::optional<DrawnButton> drawn = MeasureDrawnButton(*button, Glyph(glyph));
        QVERIFY2(drawn, "glyph not drawn");
        const int gap = drawn->caption.left() - (drawn->glyph.x() + kGlyphSize);
        const int leftMargin = drawn->glyph.x();
        const int rightMargin = button->width() - 1 - drawn->caption.right();
        QCOMPARE(drawn->glyph.y(), (button->height() - kGlyphSize) / 2);
        // A letter's ink may start a pixel after its advance does.
        QVERIFY2(gap >= 4 && gap <= 5, qPrintable(drawn->text()));
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 2, qPrintable(drawn->text()));
    }

    void disabledGlyphIsGreyed() {
        GlyphButton* ok = ui_.button("OKbutt");
        const auto greenPixels = [ok] {
            // Inside the face only: the window's colour shows at the rounded corners.
            const QImage image = ok->grab().toImage();
            int count = 0;
            for (int y = 3; y < image.height() - 3; ++y) {
                for (int x = 3; x < image.width() - 3; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.green() > 90 && c.red() < 60 && c.blue() < 60;
                }
            }
            return count;
        };
        QVERIFY(greenPixels() > 10);
        ok->setEnabled(false);
        const int whileDisabled = greenPixels();
        ok->setEnabled(true);
        QCOMPARE(whileDisabled, 0);
    }

    void menuBarOffersItsItems() {
        const QMenuBar* bar = ui_.control<QMenuBar>("MainMenu1");
        QStringList titles;
        for (const QAction* action : bar->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles, QStringList({"&File", "H&elp"}));
        QCOMPARE(ui_.control<QMenu>("FileMenuItem")->actions().first()->text(), QString("Exit"));
        const QList<QAction*> help = ui_.control<QMenu>("Help1")->actions();
        QCOMPARE(help.size(), 2);
        QCOMPARE(help[0]->text(), QString("&What do I do?"));
        QCOMPARE(help[1]->text(), QString("&About Wendrake"));
    }

    // Opening File must not end the program before Exit can be chosen.
    void openingFileKeepsTheWindow() {
        QMenu* file = ui_.control<QMenu>("FileMenuItem");
        file->popup(ui_.form->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QVERIFY(ui_.form->isVisible());
        file->hide();
    }

    void closingEndsTheEventLoopAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "CloseButt";
        QTest::newRow("Exit item") << "Exit2";
        QTest::newRow("frame") << "frame";
    }
    // The program's own event loop, as main runs it.
    void closingEndsTheEventLoopAtOnce() {
        QFETCH(QString, how);
        QMetaObject::Connection waiting;
        QTimer::singleShot(0, ui_.form, [&] {
            if (how == "CloseButt") {
                ui_.button("CloseButt")->click();
            } else if (how == "Exit2") {
                ui_.form->findChild<QAction*>("Exit2")->trigger();
            } else {
                ui_.form->close();
            }
            // Had it not ended the loop, the loop would next wait for events: it ends, failing.
            waiting = connect(QAbstractEventDispatcher::instance(),
                              &QAbstractEventDispatcher::aboutToBlock, this,
                              [] { QCoreApplication::exit(1); });
        });
        const int status = QApplication::exec();
        disconnect(waiting);
        QCOMPARE(status, 0);
        QVERIFY(!ui_.form->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
