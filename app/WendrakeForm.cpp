// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "app/WendrakeForm.h"

#include "app/MainWindowLayout.h"
#include "app/WindowSet.h"
#include "dialogs/AboutBox.h"
#include "dialogs/WhatDoForm.h"
#include "weekday/OkCommand.h"
#include "widgets/AnswerLine.h"
#include "widgets/DropDownMenu.h"
#include "widgets/Fonts.h"
#include "widgets/GlyphButton.h"
#include "widgets/ListBox.h"
#include "widgets/OuterBounds.h"
#include "widgets/ReadableText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace {

constexpr Rgb kSilver{192, 192, 192};
constexpr int kYearLength = 4;

const QStringList& MonthNames() {
    static const QStringList names{"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
    return names;
}

QStringList DayNumbers() {
    QStringList days;
    for (int day = 1; day <= 31; ++day) {
        days << QString::number(day);
    }
    return days;
}

template <typename Widget> Widget* Placed(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

template <typename Label = QLabel> Label* StaticText(const QString& text, QWidget* client) {
    auto* label = new Label(client);
    label->setText(text);
    // Filled with the window's colour, which it inherits and so follows.
    label->setAutoFillBackground(true);
    return label;
}

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool OnlyKeypad(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TWendrakeForm::TWendrakeForm(QWidget* parent)
    : QMainWindow(parent)
    , alertSound_([this] { systemSound_.play(); }) {
    setObjectName(QStringLiteral("WendrakeForm"));
    setWindowTitle(QStringLiteral("Brisklane's Wendrake"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFont(Fonts::system());
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    createControls(client_);
    createMenu();
    setWindowColour(kSilver);

    OuterBounds::apply(this, MainWindowLayout::OuterBounds);

    for (QWidget* control : std::initializer_list<QWidget*>{MonthListBox, DateListBox, YearEdit,
                                                            OKbutt, CloseButt, HelpButt}) {
        control->installEventFilter(this);
    }
    MonthListBox->setFocus();
    markDefaultButton();
}

void TWendrakeForm::createControls(QWidget* client) {
    using Arrangement = GlyphButton::Arrangement;

    MonthListBox =
        Placed(new ListBox(MonthNames(), client), "MonthListBox", MainWindowLayout::MonthListBox);
    DateListBox =
        Placed(new ListBox(DayNumbers(), client), "DateListBox", MainWindowLayout::DateListBox);
    YearEdit = Placed(new QLineEdit(client), "YearEdit", MainWindowLayout::YearEdit);
    YearEdit->setMaxLength(kYearLength);
    OKbutt = Placed(new GlyphButton("OK", Glyph::CheckMark, Arrangement::CentredGroup, client),
                    "OKbutt", MainWindowLayout::OKbutt);
    CloseButt =
        Placed(new GlyphButton("&Close", Glyph::OpenDoor, Arrangement::CentredGroup, client),
               "CloseButt", MainWindowLayout::CloseButt);
    HelpButt =
        Placed(new GlyphButton("&Help", Glyph::QuestionMark, Arrangement::CentredGroup, client),
               "HelpButt", MainWindowLayout::HelpButt);
    createStaticTexts(client);
    nameInputsByTheirLabels();
    setTabOrders();

    connect(OKbutt, &QPushButton::clicked, this, &TWendrakeForm::OKbuttClick);
    connect(CloseButt, &QPushButton::clicked, this, &QWidget::close);
    connect(HelpButt, &QPushButton::clicked, this, &TWendrakeForm::WhatdoClick);
}

void TWendrakeForm::createStaticTexts(QWidget* client) {
    MonthLabel =
        Placed(StaticText("Select a Month:", client), "MonthLabel", MainWindowLayout::MonthLabel);
    DateLabel =
        Placed(StaticText("Select a Date:", client), "DateLabel", MainWindowLayout::DateLabel);
    YearLabel = Placed(StaticText("Enter a Year between 1901 and 2099:", client), "YearLabel",
                       MainWindowLayout::YearLabel);
    MessageLabel = Placed(StaticText<AnswerLine>(QString(), client), "MessageLabel",
                          MainWindowLayout::MessageLabel);
}

// Screen readers name each input by its label, without the colon.
void TWendrakeForm::nameInputsByTheirLabels() {
    for (const auto& [label, input] : {std::pair{MonthLabel, static_cast<QWidget*>(MonthListBox)},
                                       std::pair{DateLabel, static_cast<QWidget*>(DateListBox)},
                                       std::pair{YearLabel, static_cast<QWidget*>(YearEdit)}}) {
        label->setBuddy(input);
        input->setAccessibleName(label->text().chopped(1));
    }
}

void TWendrakeForm::setTabOrders() {
    setTabOrder(MonthListBox, DateListBox);
    setTabOrder(DateListBox, YearEdit);
    setTabOrder(YearEdit, OKbutt);
    setTabOrder(OKbutt, CloseButt);
    setTabOrder(CloseButt, HelpButt);
}

void TWendrakeForm::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    FileMenuItem = new DropDownMenu(QStringLiteral("&File"), bar);
    bar->addMenu(FileMenuItem);
    FileMenuItem->setObjectName(QStringLiteral("FileMenuItem"));
    Exit2 = FileMenuItem->addAction(QStringLiteral("Exit"), this, &TWendrakeForm::CloseButtClick);
    Exit2->setObjectName(QStringLiteral("Exit2"));

    Help1 = new DropDownMenu(QStringLiteral("H&elp"), bar);
    bar->addMenu(Help1);
    Help1->setObjectName(QStringLiteral("Help1"));
    Whatdo = Help1->addAction(QStringLiteral("&What do I do?"), this, &TWendrakeForm::WhatdoClick);
    Whatdo->setObjectName(QStringLiteral("Whatdo"));
    About = Help1->addAction(QStringLiteral("&About Wendrake"), this, &TWendrakeForm::AboutClick);
    About->setObjectName(QStringLiteral("About"));
}

void TWendrakeForm::setAlertSound(std::function<void()> sound) { alertSound_ = std::move(sound); }

int TWendrakeForm::monthIndex() const { return MonthListBox->selectedIndex(); }
void TWendrakeForm::setMonthIndex(int index) { MonthListBox->setSelectedIndex(index); }
int TWendrakeForm::dateIndex() const { return DateListBox->selectedIndex(); }
void TWendrakeForm::setDateIndex(int index) { DateListBox->setSelectedIndex(index); }

std::u16string TWendrakeForm::yearText() const { return YearEdit->text().toStdU16String(); }

void TWendrakeForm::setYearText(std::u16string_view text) {
    YearEdit->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void TWendrakeForm::setAnswerLine(std::string_view sentence) {
    MessageLabel->setText(
        QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size())));
    const QSize minimum = MainWindowLayout::MessageLabel.size();
    MessageLabel->resize(std::max(minimum.width(), MessageLabel->sizeHint().width()),
                         minimum.height());
}

void TWendrakeForm::announceAnswer() { MessageLabel->announce(); }

// The static texts take the window's text colour, unless a dark or otherwise unusual palette
// makes it unreadable on the fixed colour.
void TWendrakeForm::setWindowColour(Rgb colour) {
    const QColor background(colour.red, colour.green, colour.blue);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText,
                     ReadableText::on(background, this->palette().color(QPalette::WindowText)));
    client_->setPalette(palette);
}

void TWendrakeForm::showRefusal(Refusal refusal) { WindowFor(refusal)->exec(); }

void TWendrakeForm::beep() { alertSound_(); }

void TWendrakeForm::OKbuttClick() {
    OkCommand command(*this);
    command.run();
}

void TWendrakeForm::CloseButtClick() { close(); }

void TWendrakeForm::WhatdoClick() { WhatDoForm->exec(); }

void TWendrakeForm::AboutClick() { AboutBox->bringToFront(); }

GlyphButton* TWendrakeForm::focusedButton() const {
    for (GlyphButton* button : {OKbutt, CloseButt, HelpButt}) {
        if (button->hasFocus()) {
            return button;
        }
    }
    return nullptr;
}

// Outside a dialog Qt gives no default button, so the window routes Enter itself: to the
// focused button, or from the lists and the year box to OK. Shift or Ctrl presses nothing.
void TWendrakeForm::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event) && OnlyKeypad(event->modifiers())) {
        GlyphButton* focused = focusedButton();
        (focused ? focused : OKbutt)->click();
        return;
    }
    if (pressButtonByAccessLetter(*event)) {
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// While a button has the focus, the access letter alone presses its button.
bool TWendrakeForm::pressButtonByAccessLetter(const QKeyEvent& event) {
    if (!focusedButton() || (event.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier) {
        return false;
    }
    for (GlyphButton* button : {CloseButt, HelpButt}) {
        if (QKeySequence::mnemonic(button->text()) == QKeySequence(Qt::ALT | event.key())) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TWendrakeForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        markDefaultButton();
        // Coming back from another window (a refusal, help, the about box), the year box is
        // ready to be typed over, as when Tab reaches it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == YearEdit && reason == Qt::ActiveWindowFocusReason) {
            YearEdit->selectAll();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TWendrakeForm::markDefaultButton() {
    GlyphButton* pressedByEnter = focusedButton() ? focusedButton() : OKbutt;
    for (GlyphButton* button : {OKbutt, CloseButt, HelpButt}) {
        button->setShowsDefaultFrame(button == pressedByEnter);
    }
}

// The main window's end is the program's end, whatever other window is open.
void TWendrakeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit(); // closes every other window and leaves every event loop
}
