// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "HeldKeys.h"
#include "ProgramFixture.h"
#include "Texts.h"
#include "WindowChecks.h"
#include "dialogs/AboutBox.h"
#include "dialogs/WhatDoForm.h"
#include "widgets/Fonts.h"
#include "widgets/MemoBox.h"

#include <QMenu>
#include <QWindow>
#include <QtTest>

#include <optional>

class TestHelpAbout : public QObject {
    Q_OBJECT

    ProgramFixture program_;
    MainWindowDriver& ui_ = program_.ui;
    ModalRecorder& user_ = program_.user;

    QWidget* about(const char* name) const {
        return AboutBox->findChild<QWidget*>(QString::fromLatin1(name));
    }
    QAction* menuItem(const char* name) const {
        return ui_.form->findChild<QAction*>(QString::fromLatin1(name));
    }

    QMenu* menu(const char* name) const {
        return ui_.form->findChild<QMenu*>(QString::fromLatin1(name));
    }

public:
    enum class Listener { None, AnswersEachKeyPair, AnswersAfterTheKeys };
    Q_ENUM(Listener)

private:
    static void keyboardListeners() {
        QTest::addColumn<Listener>("listener");
        QTest::newRow("no screen reader") << Listener::None;
        QTest::newRow("screen reader answering after each key pair")
            << Listener::AnswersEachKeyPair;
        QTest::newRow("screen reader answering after the keys") << Listener::AnswersAfterTheKeys;
    }

    // The keys of a test held as a screen reader's accessibility bridge holds them, if any.
    class ScreenReader {
        std::optional<HeldKeys> bridge_;
        Listener listener_;

    public:
        explicit ScreenReader(Listener listener)
            : listener_(listener) {
            if (listener != Listener::None) {
                bridge_.emplace();
            }
        }
        void answerEach() {
            if (listener_ == Listener::AnswersEachKeyPair) {
                bridge_->answer();
            }
        }
        void answerAll() {
            if (bridge_) {
                bridge_->answer();
            }
        }
    };

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowActive(ui_.form)); }

    void init() {
        AboutBox->hide();
        ui_.reset();
        user_.events.clear();
        user_.whileOpen = nullptr;
        user_.active = true;
    }
    void cleanup() { ProgramFixture::hideOtherWindows(); }

    void helpWindowHoldsItsText() {
        const WindowTexts help = TextsOf("WhatDoForm");
        QCOMPARE(WhatDoForm->windowTitle(), help.caption);
        QCOMPARE(WhatDoForm->size(), QSize(361, 289));
        QCOMPARE(WhatDoForm->minimumSize(), WhatDoForm->maximumSize());
        const MemoBox* memo = WhatDoForm->findChild<MemoBox*>("Memo1");
        QCOMPARE(memo->geometry(), QRect(0, 0, 361, 233));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(0, 255, 255));
        QVERIFY(ShowActive(WhatDoForm)); // what the box shows, as it shows it
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        WhatDoForm->close();
        QCOMPARE(lines.size(), help.lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i], help.lines[i]);
        }
        const QPushButton* ok = WhatDoForm->findChild<QPushButton*>("OKBtn");
        QCOMPARE(ok->geometry(), QRect(136, 244, 77, 27));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->nextInFocusChain(), memo);
    }

    void helpLinesFitTheirBox() {
        WhatDoForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(WhatDoForm));
        MemoBox* memo = WhatDoForm->findChild<MemoBox*>("Memo1");
        QCOMPARE(QFontInfo(memo->font()).family(), QString(Fonts::kStandInFamily));
        const std::optional<QString> misfit = LineThatDoesNotFit(*memo);
        QVERIFY2(!misfit, qPrintable("does not fit: " + misfit.value_or(QString())));
        WhatDoForm->hide();
    }

    void everyRouteOpensTheSameHelpWindow_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Help button") << "button";
        QTest::newRow("Alt+H") << "Alt+H";
        QTest::newRow("Help menu") << "menu";
    }
    void everyRouteOpensTheSameHelpWindow() {
        QFETCH(QString, route);
        QStringList modalWindows;
        user_.whileOpen = [&](QDialog*) {
            modalWindows << QApplication::activeModalWidget()->objectName();
        };
        if (route == "button") {
            ui_.button("HelpButt")->click();
        } else if (route == "Alt+H") {
            QTest::keyClick(ui_.months(), Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(modalWindows.size(), 1);
        } else {
            menuItem("Whatdo")->trigger();
        }
        QCOMPARE(user_.events, QStringList{"WhatDoForm"}); // no beep
        QCOMPARE(modalWindows, QStringList{"WhatDoForm"});
        QVERIFY(!WhatDoForm->isVisible());
    }

    void enterClosesTheHelpWindow() {
        user_.active = false;
        bool closedByEnter = false;
        QTimer::singleShot(0, WhatDoForm, [&] {
            [&] {
                QTRY_COMPARE(QApplication::activeWindow(), WhatDoForm);
                QCOMPARE(QApplication::focusWidget()->objectName(), QString("OKBtn"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                closedByEnter = !WhatDoForm->isVisible();
            }();
            WhatDoForm->hide(); // had Enter closed nothing, the window's loop ends all the same
        });
        ui_.form->WhatdoClick();
        QVERIFY(closedByEnter);
    }

    void aboutBoxLayout() {
        const WindowTexts shown = TextsOf("AboutBox");
        QCOMPARE(AboutBox->windowTitle(), shown.caption);
        QCOMPARE(AboutBox->size(), QSize(298, 213));
        QCOMPARE(AboutBox->minimumSize(), AboutBox->maximumSize());
        QCOMPARE(about("Panel1")->geometry(), QRect(8, 8, 281, 161));
        QCOMPARE(about("ProgramIcon")->geometry(), QRect(24, 24, 33, 33));
        QCOMPARE(about("ProgramIcon")->parentWidget(), about("Panel1"));
        const QList<std::pair<const char*, QPoint>> texts{{"ProductName", {88, 16}},
                                                          {"Version", {88, 40}},
                                                          {"Copyright", {8, 80}},
                                                          {"Comments", {8, 104}}};
        for (const auto& [name, position] : texts) {
            const auto* label = qobject_cast<QLabel*>(about(name));
            QVERIFY2(label, name);
            QCOMPARE(label->pos(), position);
            QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
            QVERIFY(label->font().bold());
            QVERIFY2(about("Panel1")->rect().contains(label->geometry()), name);
        }
        for (const char* name : {"ProductName", "Version"}) {
            QCOMPARE(qobject_cast<QLabel*>(about(name))->text(), shown.label(name));
        }
        auto* ok = qobject_cast<QPushButton*>(about("OKButton"));
        QCOMPARE(ok->geometry(), QRect(111, 178, 77, 27));
        QVERIFY(ok->isDefault());
        // The glyph 2 pixels inside the face, the button less its 2-pixel border.
        const std::optional<DrawnButton> drawn = MeasureDrawnButton(*ok, Glyph::CheckMark);
        QVERIFY2(drawn, "glyph not drawn");
        QCOMPARE(drawn->glyph, QPoint(2 + 2, (ok->height() - kGlyphSize) / 2));
    }

    // Each text shows whole in the stand-in font: the one-line texts unwrapped, the remark
    // in at most four lines of 220 pixels.
    void aboutTextsFit() {
        AboutBox->show(); // the texts take their sizes when the box first shows
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        for (const char* name : {"ProductName", "Version", "Copyright"}) {
            const auto* label = qobject_cast<QLabel*>(about(name));
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), name);
            QVERIFY2(metrics.height() <= label->height(), name);
            QVERIFY(!label->wordWrap());
        }
        const auto* comments = qobject_cast<QLabel*>(about("Comments"));
        QVERIFY(comments->wordWrap());
        QVERIFY(!comments->text().isEmpty());
        QCOMPARE(comments->width(), 220);
        const QRect needed =
            QFontMetrics(comments->font())
                .boundingRect(QRect(0, 0, 220, 1000), Qt::TextWordWrap, comments->text());
        QVERIFY(needed.height() <= comments->height());
        QVERIFY(comments->height() <= 52);
    }

    void aboutPanelBevelsAndIcon() {
        const QImage panel = about("Panel1")->grab().toImage();
        const QPalette colours = about("Panel1")->palette();
        const QColor shadow = colours.color(QPalette::Dark);
        const QColor light = colours.color(QPalette::Light);
        const int right = panel.width() - 1;
        const int bottom = panel.height() - 1;
        QCOMPARE(panel.pixel(0, 5), shadow.rgb()); // outer, lowered
        QCOMPARE(panel.pixel(right, 5), light.rgb());
        QCOMPARE(panel.pixel(1, 5), light.rgb()); // inner, raised
        QCOMPARE(panel.pixel(right - 1, 5), shadow.rgb());
        QCOMPARE(panel.pixel(5, bottom - 1), shadow.rgb());
        QCOMPARE(panel.pixel(20, 20), colours.color(QPalette::Button).rgb());

        const QImage icon = about("ProgramIcon")->grab().toImage();
        QSet<QRgb> colourSet;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                colourSet.insert(icon.pixel(x, y));
            }
        }
        for (const QColor weekday :
             {QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 128, 128), QColor(0, 128, 0),
              QColor(0, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255)}) {
            QVERIFY2(colourSet.contains(weekday.rgb()), qPrintable(weekday.name()));
        }
    }

    // Alt+E, then A, typed quickly into the main window. While a screen reader listens, Qt's
    // accessibility bridge holds each key until the reader has seen it, but Alt+E opens the
    // menu at once: the Alt pressed with the E can reach the open menu after it. And the
    // window system may withdraw the menu once the A is down (mutter does, when the popup's
    // grab names the E), with the A still held by the bridge: the A still chooses the item.
    void aboutFromTheMenuByKeyboard_data() {
        QTest::addColumn<Listener>("listener");
        QTest::addColumn<bool>("withdrawn");
        for (const bool withdrawn : {false, true}) {
            const char* const menu = withdrawn ? ", menu withdrawn after the A" : "";
            QTest::addRow("no screen reader%s", menu) << Listener::None << withdrawn;
            QTest::addRow("screen reader answering after each key pair%s", menu)
                << Listener::AnswersEachKeyPair << withdrawn;
            QTest::addRow("screen reader answering after the keys%s", menu)
                << Listener::AnswersAfterTheKeys << withdrawn;
        }
    }
    void aboutFromTheMenuByKeyboard() {
        QFETCH(Listener, listener);
        QFETCH(bool, withdrawn);
        const int month = ui_.form->monthIndex();
        ScreenReader reader(listener);
        QWindow* window = ui_.form->windowHandle();
        QTest::keyPress(window, Qt::Key_E, Qt::AltModifier);
        reader.answerEach();
        QTest::keyRelease(window, Qt::Key_E, Qt::AltModifier);
        reader.answerEach();
        QTest::keyClick(window, Qt::Key_A);
        if (withdrawn && menu("Help1")->isVisible()) {
            menu("Help1")->windowHandle()->close();
        }
        reader.answerAll();
        QTRY_COMPARE(QApplication::activeWindow(), AboutBox);
        QVERIFY(!menu("Help1")->isVisible());
        QCOMPARE(ui_.form->monthIndex(), month);
    }

    // A Wayland compositor may dismiss the menu that Alt+E opened (mutter refuses a popup
    // whose key was already released when the popup reached it). The menu bar then holds the
    // focus no longer, and a window opened and closed afterwards gives the keyboard back to
    // the month list.
    void menuClosedByTheWindowSystemGivesTheFocusBack_data() { keyboardListeners(); }
    void menuClosedByTheWindowSystemGivesTheFocusBack() {
        QFETCH(Listener, listener);
        ScreenReader reader(listener);
        QWindow* window = ui_.form->windowHandle();
        QTest::keyPress(window, Qt::Key_E, Qt::AltModifier);
        reader.answerEach();
        QTest::keyRelease(window, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(menu("Help1")->isVisible());
        menu("Help1")->windowHandle()->close();
        QVERIFY(!menu("Help1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui_.months());
        reader.answerAll();
        QCOMPARE(QApplication::focusWidget(), ui_.months());
        menuItem("About")->trigger();
        QVERIFY(ShowActive(AboutBox));
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Return);
        reader.answerAll();
        QTRY_COMPARE(QApplication::activeWindow(), ui_.form);
        QCOMPARE(QApplication::focusWidget(), ui_.months());
    }

    // Alt pressed again once the menu is open is the user's own, and closes it.
    void altClosesTheMenu_data() { keyboardListeners(); }
    void altClosesTheMenu() {
        QFETCH(Listener, listener);
        ScreenReader reader(listener);
        QWindow* window = ui_.form->windowHandle();
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
        reader.answerEach();
        QVERIFY(menu("Help1")->isVisible());
        QTest::keyClick(window, Qt::Key_Alt);
        reader.answerAll();
        QVERIFY(!menu("Help1")->isVisible());
        QVERIFY(!AboutBox->isVisible());
    }

    void aboutChosenTwiceLeavesOneBoxInFront() {
        menuItem("About")->trigger();
        QVERIFY(ShowActive(AboutBox));
        ui_.form->activateWindow();
        QVERIFY(ShowActive(ui_.form));
        menuItem("About")->trigger();
        QVERIFY(ShowActive(AboutBox));
        QCOMPARE(ui_.form->findChildren<TAboutBox*>().size(), 1);
        QVERIFY(AboutBox->isVisible());
        QCOMPARE(QApplication::focusWidget(), about("OKButton"));
        QVERIFY(!AboutBox->isModal());
    }

    void okCommandWorksWithTheAboutBoxOpen() {
        menuItem("About")->trigger();
        QVERIFY(ShowActive(AboutBox));
        ui_.form->activateWindow();
        QVERIFY(ShowActive(ui_.form));
        ui_.typeDate(12, 25, "2026"); // a Friday
        QCOMPARE(ui_.answer()->text(), QString("Was/is/will be a Friday."));
        QVERIFY(AboutBox->isVisible());
    }

    void aboutBoxTakesNoInputWhileADialogIsOpen() {
        menuItem("About")->trigger();
        QVERIFY(ShowActive(AboutBox));
        user_.whileOpen = [](QDialog*) {
            QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Return); // would close it
        };
        ui_.form->OKbuttClick(); // nothing entered: the missing-input dialog
        QCOMPARE(user_.events, (QStringList{"beep", "mdyWendrake"}));
        QVERIFY(AboutBox->isVisible());
        AboutBox->activateWindow();
        QVERIFY(ShowActive(AboutBox));
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Return);
        QVERIFY(!AboutBox->isVisible());
    }
};

QTEST_MAIN(TestHelpAbout)
#include "tst_help_about.moc"
