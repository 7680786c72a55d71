// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "ProgramFixture.h"
#include "Texts.h"
#include "WindowChecks.h"
#include "dialogs/AJSNWendrake.h"
#include "dialogs/AboutBox.h"
#include "dialogs/FebWendrake.h"
#include "dialogs/NoLettersForm.h"
#include "dialogs/WhatDoForm.h"
#include "dialogs/YearWendrake.h"
#include "dialogs/mdyWendrake.h"
#include "weekday/DayNumber.h"
#include "widgets/EtchedBevel.h"
#include "widgets/Fonts.h"
#include "widgets/MemoBox.h"

#include <QClipboard>
#include <QMimeData>
#include <QScreen>
#include <QtTest>

#include <optional>

namespace {

MemoBox* MemoOf(QDialog* dialog) { return dialog->findChild<MemoBox*>(); }
QPushButton* OkOf(QDialog* dialog) { return dialog->findChild<QPushButton*>(); }

const QStringList kFramed{"mdyWendrake", "YearWendrake", "AJSNWendrake", "FebWendrake"};
// WCAG 2 contrast ratio of two colours, from 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QStringList kAllDialogs = kFramed + QStringList{"NoLettersForm"};

// A data table with one row for each named dialog.
void AddDialogRows(const QStringList& names) {
    QTest::addColumn<QString>("name");
    for (const QString& name : names) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

} // namespace

// Closes the open dialog the given way: its OK button, Enter, or close() as its frame does.
// Escape first, which closes nothing.
static void CloseTheWay(QDialog* dialog, const QString& how) {
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    if (how == "OK") {
        OkOf(dialog)->click();
    } else if (how == "Enter") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        dialog->close();
    }
}

class TestRefusals : public QObject {
    Q_OBJECT

    // Made anew for each test: the dialogs first open where they have not been moved yet.
    std::unique_ptr<ProgramFixture> program_;
    MainWindowDriver ui_;
    ModalRecorder* user_ = nullptr;

    void enter(int month1, int day, const QString& year) {
        ui_.form->setMonthIndex(month1 - 1);
        ui_.form->setDateIndex(day - 1);
        ui_.form->setYearText(year.toStdU16String());
    }

private slots:
    void init() {
        program_.reset();
        program_ = std::make_unique<ProgramFixture>();
        ui_ = program_->ui;
        user_ = &program_->user;
        ui_.reset();
    }
    void cleanupTestCase() { program_.reset(); }

    // As the program creates them: in order, and hidden.
    void windowSetIsCreatedInOrder() {
        QStringList created;
        for (QObject* child : ui_.form->children()) {
            if (qobject_cast<QDialog*>(child)) {
                created << child->objectName();
                QVERIFY(!static_cast<QWidget*>(child)->isVisible());
            }
        }
        QCOMPARE(created, QStringList({"AboutBox", "WhatDoForm"}) + kAllDialogs);
        const QList<QWidget*> references{WendrakeForm, AboutBox,     WhatDoForm,  mdyWendrake,
                                         YearWendrake, AJSNWendrake, FebWendrake, NoLettersForm};
        QStringList referenced;
        for (const QWidget* window : references) {
            referenced << window->objectName();
        }
        QCOMPARE(referenced.mid(1), created);
    }

    void firstOpeningIsCentredOnTheScreen_data() { AddDialogRows(kFramed); }
    void firstOpeningIsCentredOnTheScreen() {
        QFETCH(QString, name);
        QDialog* dialog = SecondaryWindow(name);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect screen = ui_.form->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        QCOMPARE(frame.topLeft(),
                 screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                           (screen.height() - frame.height()) / 2));
        QCOMPARE(QApplication::focusWidget(), OkOf(dialog));
        dialog->close();
    }

    void noLettersFormFirstOpensAtItsPlace() {
        QDialog* dialog = SecondaryWindow("NoLettersForm");
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->frameGeometry(), QRect(273, 104, 264, 232));
        dialog->close();
    }

    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("memo");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("mdyWendrake") << "mdyWendrake" << QRect(64, 56, 185, 65) << true;
        QTest::newRow("YearWendrake") << "YearWendrake" << QRect(48, 72, 209, 41) << false;
        QTest::newRow("AJSNWendrake") << "AJSNWendrake" << QRect(56, 48, 201, 73) << false;
        QTest::newRow("FebWendrake") << "FebWendrake" << QRect(56, 40, 201, 105) << false;
        QTest::newRow("NoLettersForm") << "NoLettersForm" << QRect(32, 8, 169, 129) << false;
    }
    void texts() {
        QFETCH(QString, name);
        QFETCH(QRect, memo);
        QFETCH(bool, readOnly);
        const WindowTexts texts = TextsOf(name);
        const QStringList& lines = texts.lines;
        QDialog* dialog = SecondaryWindow(name);
        QCOMPARE(dialog->windowTitle(), texts.caption);
        const MemoBox* box = MemoOf(dialog);
        QCOMPARE(box->geometry(), memo);
        QCOMPARE(box->isReadOnly(), readOnly);
        QVERIFY(ShowActive(dialog)); // what the box shows, as it shows it
        const QStringList actual = box->toPlainText().split(QLatin1Char('\n'));
        dialog->close();
        QCOMPARE(actual.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(actual[i], lines[i]);
        }
        QCOMPARE(OkOf(dialog)->text(), QString("OK"));
    }

    // Every line shows whole inside its box: none wraps onto a second line, none is cut off
    // at the bottom.
    void everyLineFitsItsBox_data() { AddDialogRows(kAllDialogs); }
    void everyLineFitsItsBox() {
        QFETCH(QString, name);
        QDialog* dialog = SecondaryWindow(name);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        MemoBox* box = MemoOf(dialog);
        QCOMPARE(QFontInfo(box->font()).family(), QString(Fonts::kStandInFamily));
        QCOMPARE(box->document()->defaultFont(), box->font()); // laid out in the box's font
        const std::optional<QString> misfit = LineThatDoesNotFit(*box);
        QVERIFY2(!misfit, qPrintable("does not fit: " + misfit.value_or(QString())));
        dialog->close();
    }

    void framedDialogsShareTheirLayout_data() { AddDialogRows(kFramed); }
    void framedDialogsShareTheirLayout() {
        QFETCH(QString, name);
        QDialog* dialog = SecondaryWindow(name);
        QCOMPARE(dialog->size(), QSize(317, 214));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(QFontInfo(dialog->font()).pixelSize(), 11);
        QVERIFY(dialog->font().bold());
        QCOMPARE(dialog->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        const auto* bevel = dialog->findChild<EtchedBevel*>("Bevel1");
        QVERIFY(bevel);
        QCOMPARE(bevel->geometry(), QRect(8, 8, 300, 161));
        QPushButton* ok = OkOf(dialog);
        QCOMPARE(ok->geometry(), QRect(112, 180, 77, 27));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->nextInFocusChain(), MemoOf(dialog));
        const MemoBox* memo = MemoOf(dialog);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // The OK button's glyph 2 pixels inside the face (the button less its 2-pixel border),
    // the caption centred in the rest of the face.
    void okGlyphStandsInsideTheFace_data() { AddDialogRows(kFramed); }
    void okGlyphStandsInsideTheFace() {
        QFETCH(QString, name);
        QPushButton* ok = OkOf(SecondaryWindow(name));
        const std::optional<DrawnButton> drawn = MeasureDrawnButton(*ok, Glyph::CheckMark);
        QVERIFY2(drawn, "glyph not drawn");
        QCOMPARE(drawn->glyph, QPoint(2 + 2, (ok->height() - kGlyphSize) / 2));
        const int restOfFace = (drawn->glyph.x() + kGlyphSize + ok->width() - 2) / 2;
        QVERIFY2(qAbs(drawn->caption.center().x() - restOfFace) <= 1, qPrintable(drawn->text()));
    }

    // The greyed text of the disabled box stays readable on its lime: at least the 3 to 1 of
    // large text, in the palette and in the pixels drawn, yet visibly not black.
    void greyedTextIsReadable() {
        QDialog* dialog = SecondaryWindow("NoLettersForm");
        QVERIFY(ShowActive(dialog));
        MemoBox* memo = MemoOf(dialog);
        const QColor lime(0, 255, 0);
        const QColor greyed = memo->palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY2(Contrast(greyed, lime) >= 3.0, qPrintable(greyed.name()));
        QVERIFY(qGray(greyed.rgb()) >= 64);
        const QImage drawn = memo->viewport()->grab().toImage(); // the text, not the box's frame
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
            }
        }
        QVERIFY2(Contrast(QColor(darkest, darkest, darkest), lime) >= 3.0,
                 qPrintable(QString::number(darkest)));
        QVERIFY2(darkest >= 64, qPrintable(QString::number(darkest)));
        dialog->close();
    }

    void noLettersFormDiffers() {
        QDialog* dialog = SecondaryWindow("NoLettersForm");
        QVERIFY(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(dialog->minimumSize() != dialog->maximumSize());
        QVERIFY(!dialog->findChild<EtchedBevel*>());
        QCOMPARE(QFontInfo(dialog->font()).pixelSize(), 13);
        QVERIFY(!dialog->font().bold());
        const MemoBox* memo = MemoOf(dialog);
        QVERIFY(!memo->isEnabled());
        QCOMPARE(memo->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 0));
        QPushButton* ok = OkOf(dialog);
        QCOMPARE(ok->objectName(), QString("BitBtn1"));
        QCOMPARE(ok->geometry(), QRect(72, 144, 89, 33));
        QVERIFY(ok->isDefault());
        QVERIFY(ShowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), ok);
        dialog->close();
    }

    // One input for each refusal, through the real window; the command's own suite holds
    // the rest of the cases and their order. Month and day count from 1, 0 meaning nothing
    // selected.
    void refusedInputs_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("no date") << 5 << 0 << "2000"
                                 << "mdyWendrake";
        QTest::newRow("1900") << 5 << 3 << "1900"
                              << "YearWendrake";
        QTest::newRow("31 September 2000") << 9 << 31 << "2000"
                                           << "AJSNWendrake";
        QTest::newRow("29 February 1999") << 2 << 29 << "1999"
                                          << "FebWendrake";
        QTest::newRow("letters") << 5 << 3 << "abc"
                                 << "NoLettersForm";
    }
    void refusedInputs() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(QString, dialog);
        ui_.typeDate(7, 20, "1969"); // a Sunday: yellow
        const QString sentence = ui_.answer()->text();
        const std::int16_t dayNumber = DayNumber;
        QCOMPARE(sentence, QString("Was/is/will be a Sunday."));

        enter(month, day, year);
        ui_.button("OKbutt")->click();

        QCOMPARE(user_->events, (QStringList{"beep", dialog}));
        QCOMPARE(ui_.answer()->text(), sentence);
        QCOMPARE(ui_.windowColour(), QColor(255, 255, 0));
        QCOMPARE(DayNumber, dayNumber);
        const bool cleared = dialog == "NoLettersForm";
        QCOMPARE(ui_.months()->selectedIndex(), cleared ? -1 : month - 1);
        QCOMPARE(ui_.dates()->selectedIndex(), cleared ? -1 : day - 1);
        QCOMPARE(ui_.year()->text(), cleared ? QString() : year);
    }

    // Back from a refusal (or the help window) in the year box, the year can be typed over.
    void yearBoxIsFullAfterADialog_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("opened");
        QTest::newRow("1800") << 5 << 3 << "1800"
                              << "YearWendrake";
        QTest::newRow("no month") << 0 << 3 << "2000"
                                  << "mdyWendrake";
        QTest::newRow("31 April") << 4 << 31 << "2000"
                                  << "AJSNWendrake";
        QTest::newRow("30 February") << 2 << 30 << "2000"
                                     << "FebWendrake";
        QTest::newRow("help") << 5 << 3 << "2000"
                              << "WhatDoForm";
    }
    void yearBoxIsFullAfterADialog() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(QString, opened);
        enter(month, day, year);
        ui_.year()->setFocus();
        ui_.year()->end(false);
        if (opened == "WhatDoForm") {
            QTest::keyClick(ui_.year(), Qt::Key_H, Qt::AltModifier);
        } else {
            QTest::keyClick(ui_.year(), Qt::Key_Return);
        }
        QTRY_COMPARE(user_->events.value(user_->events.size() - 1), opened);
        QTRY_COMPARE(QApplication::activeWindow(), ui_.form);
        QCOMPARE(QApplication::focusWidget(), ui_.year());
        QCOMPARE(ui_.year()->selectedText(), year);
        QTest::keyClicks(ui_.year(), "1995");
        QCOMPARE(ui_.year()->text(), QString("1995"));
    }

    void commandRunsAgainAfterTheErrorPath() {
        enter(5, 3, "abc");
        ui_.button("OKbutt")->click();
        ui_.typeDate(5, 3, "2000"); // a Wednesday
        QCOMPARE(user_->events, (QStringList{"beep", "NoLettersForm"}));
        QCOMPARE(ui_.answer()->text(), QString("Was/is/will be a Wednesday."));
    }

    // Opened through the real OK command, the dialog is modal: while it is open the main
    // window takes neither keys nor clicks.
    void dialogsAreModal() {
        QStringList seen;
        user_->whileOpen = [&](QDialog* dialog) {
            seen << QApplication::activeModalWidget()->objectName();
            QWindow* main = ui_.form->windowHandle();
            QTest::keyClick(main, Qt::Key_Down);
            QTest::mouseClick(main, Qt::LeftButton, {},
                              ui_.button("OKbutt")->mapTo(ui_.form, QPoint(10, 10)));
            seen << QString::number(ui_.months()->selectedIndex());
            Q_UNUSED(dialog);
        };
        ui_.months()->setFocus();
        QTest::keyClick(ui_.months(), Qt::Key_Return); // nothing entered
        QCOMPARE(seen, (QStringList{"mdyWendrake", "-1"}));
        QCOMPARE(user_->events, (QStringList{"beep", "mdyWendrake"}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The same key reaches the window once the dialog is closed.
        QTRY_COMPARE(QApplication::activeWindow(), ui_.form);
        QTest::keyClick(ui_.form->windowHandle(), Qt::Key_Down);
        QCOMPARE(ui_.months()->selectedIndex(), 0);
    }

    void everyWayOfClosingHides_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        for (const QString& name : kAllDialogs) {
            QTest::addRow("%s by OK", qPrintable(name)) << name << "OK";
            QTest::addRow("%s by Enter", qPrintable(name)) << name << "Enter";
            QTest::addRow("%s by frame", qPrintable(name)) << name << "frame";
        }
    }
    void everyWayOfClosingHides() {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QDialog* dialog = SecondaryWindow(name);
        user_->active = false;
        bool closedByIt = false;
        QTimer::singleShot(0, dialog, [&] {
            CloseTheWay(dialog, how);
            closedByIt = !dialog->isVisible();
            dialog->hide(); // a way that closed nothing: the dialog's loop ends all the same
        });
        dialog->exec();
        QVERIFY2(closedByIt, qPrintable(how + " left the dialog open"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->parent()); // hidden, not destroyed
    }

    void reopensWhereTheUserLeftIt_data() { AddDialogRows(kAllDialogs); }
    void reopensWhereTheUserLeftIt() {
        QFETCH(QString, name);
        QDialog* dialog = SecondaryWindow(name);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A move through the window manager, not through QWidget::move.
        dialog->windowHandle()->setFramePosition(QPoint(40, 50));
        QTRY_COMPARE(dialog->frameGeometry().topLeft(), QPoint(40, 50));
        dialog->close();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->frameGeometry().topLeft(), QPoint(40, 50));
        dialog->close();
    }

    // Maximised (through the window manager) and closed, the numeric-format dialog comes
    // back maximised, and Restore gives it back its own place and size.
    void comesBackInTheStateItWasHiddenIn() {
        QDialog* dialog = SecondaryWindow("NoLettersForm");
        // Seen once before, so that it comes back where it was hidden, not first centred.
        QVERIFY(ShowActive(dialog));
        dialog->close();
        QVERIFY(ShowActive(dialog));
        const QRect normal = dialog->frameGeometry();
        dialog->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(dialog->isMaximized());
        QTRY_VERIFY(dialog->frameGeometry() != normal);
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(ShowActive(dialog));
        QTRY_VERIFY(dialog->isMaximized());
        dialog->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(dialog->frameGeometry(), normal);
        QCOMPARE(normal.size(), QSize(264, 232));
        dialog->close();
    }

    // Maximised at its first showing, before it has stood still in its first place, and
    // closed: it comes back on the screen, maximised, and Restore gives it its own size.
    void comesBackWhenMaximisedAtOnce() {
        QDialog* dialog = SecondaryWindow("NoLettersForm");
        dialog->show();
        dialog->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(dialog->isMaximized());
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(ShowActive(dialog));
        QVERIFY(dialog->windowHandle()->isVisible());
        QTRY_VERIFY(dialog->isMaximized());
        dialog->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(dialog->frameGeometry().size(), QSize(264, 232));
        dialog->close();
    }

    // Moved, then maximised at once: a window manager moves and resizes the window before it
    // says it is maximised (xfwm4, and Qt's offscreen platform when its window is maximised)
    // or after (openbox, KWin, metacity, and the offscreen platform when the widget is).
    // Closed maximised and shown again, Restore gives back the place it was moved to.
    void comesBackWhereMovedWhenMaximisedAtOnce_data() {
        QTest::addColumn<bool>("toldFirst");
        QTest::newRow("moved, then told") << false;
        QTest::newRow("told, then moved") << true;
    }
    void comesBackWhereMovedWhenMaximisedAtOnce() {
        QFETCH(bool, toldFirst);
        QDialog* dialog = SecondaryWindow("NoLettersForm");
        QVERIFY(ShowActive(dialog));
        dialog->windowHandle()->setFramePosition(QPoint(40, 50));
        QTRY_COMPARE(dialog->frameGeometry().topLeft(), QPoint(40, 50));
        const QRect moved = dialog->geometry();
        // Whether the dialog was told it is maximised by the time it moved there.
        std::optional<bool> toldWhenMoved;
        const QMetaObject::Connection onMove =
            connect(dialog->windowHandle(), &QWindow::xChanged, this,
                    [&] { toldWhenMoved = toldWhenMoved.value_or(dialog->isMaximized()); });
        if (toldFirst) {
            dialog->setWindowState(Qt::WindowMaximized);
        } else {
            dialog->windowHandle()->setWindowStates(Qt::WindowMaximized);
        }
        QTRY_VERIFY(toldWhenMoved.has_value());
        disconnect(onMove);
        QCOMPARE(*toldWhenMoved, toldFirst);
        QTRY_VERIFY(dialog->isMaximized() && dialog->geometry() != moved);
        dialog->close();
        QVERIFY(ShowActive(dialog));
        QTRY_VERIFY(dialog->isMaximized());
        dialog->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(dialog->geometry(), moved);
        dialog->close();
    }

    void focusComesBackWhereItWas_data() { AddDialogRows(kFramed); }
    void focusComesBackWhereItWas() {
        QFETCH(QString, name);
        QDialog* dialog = SecondaryWindow(name);
        QVERIFY(ShowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), OkOf(dialog));
        QTest::keyClick(OkOf(dialog), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), MemoOf(dialog));
        dialog->close(); // through the frame, the text box holding the focus
        QVERIFY(ShowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), MemoOf(dialog));
        // The text box keeps Enter for itself.
        QTest::keyClick(MemoOf(dialog), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(MemoOf(dialog), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), OkOf(dialog));
        QTest::keyClick(OkOf(dialog), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QVERIFY(ShowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), OkOf(dialog));
        dialog->close();
    }

    // The OK button, which Enter presses, wears the thick dark frame.
    void okButtonWearsTheDefaultFrame_data() { AddDialogRows(kAllDialogs); }
    void okButtonWearsTheDefaultFrame() {
        QFETCH(QString, name);
        QDialog* dialog = SecondaryWindow(name);
        QVERIFY(ShowActive(dialog));
        QPushButton* ok = OkOf(dialog);
        const QRect drawn(ok->mapTo(dialog, QPoint(0, 0)), ok->size());
        QVERIFY(DarkFrameThickness(dialog->grab().toImage(), drawn) >= 2);
        dialog->close();
    }

    // Ctrl+V and Shift+Insert in each framed dialog's text box, whatever the clipboard holds:
    // nothing yet (a session where nothing was copied, or whose copier has ended, offers no
    // format at all), only a picture, or text. Only text goes in, and only where the box may
    // be edited.
    void pasteTakesOnlyText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QKeySequence>("keys");
        for (const QString& name : kFramed) {
            for (const QString holds : {"nothing", "a picture", "text"}) {
                for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_V),
                                                 QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
                    QTest::addRow("%s, %s, %s", qPrintable(name), qPrintable(holds),
                                  qPrintable(keys.toString()))
                        << name << holds << keys;
                }
            }
        }
    }
    void pasteTakesOnlyText() {
        QFETCH(QString, name);
        QFETCH(QString, holds);
        QFETCH(QKeySequence, keys);
        auto* offered = new QMimeData; // the clipboard's from here on
        if (holds == "a picture") {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            offered->setImageData(picture);
        } else if (holds == "text") {
            offered->setText("Pasted");
        }
        QGuiApplication::clipboard()->setMimeData(offered);
        QDialog* dialog = SecondaryWindow(name);
        QVERIFY(ShowActive(dialog));
        MemoBox* memo = MemoOf(dialog);
        const QString before = memo->toPlainText();
        QTest::keyClick(OkOf(dialog), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), memo);
        memo->moveCursor(QTextCursor::Start);
        QTest::keySequence(memo, keys);
        const bool takesText = holds == "text" && !memo->isReadOnly();
        QCOMPARE(memo->toPlainText(), takesText ? "Pasted" + before : before);
        memo->setPlainText(before);
        QTest::keyClick(memo, Qt::Key_Tab);
        dialog->close();
    }

    void typedTextStays() {
        QDialog* dialog = SecondaryWindow("YearWendrake");
        QVERIFY(ShowActive(dialog));
        MemoBox* memo = MemoOf(dialog);
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, " Really.");
        OkOf(dialog)->click();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).last(),
                 QString("    1901 and 2099, inclusive. Really."));
        dialog->close();
    }
};

QTEST_MAIN(TestRefusals)
#include "tst_refusals.moc"
