// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/AboutBox.h"

#include "dialogs/WeekdayWheel.h"
#include "widgets/BevelPanel.h"
#include "widgets/FirstShow.h"
#include "widgets/Fonts.h"
#include "widgets/GlyphButton.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int kCommentsWidth = 220;

QLabel* Text(const QString& text, const char* name, QPoint position, QWidget* panel) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Fonts::sansSerifBold());
    label->move(position);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : RememberingDialog(parent, kDialogFrame) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Wendrake"));
    setFixedSize(298, 213);
    setFont(Fonts::system());
    useButtonFaceColours();

    Panel1 = new BevelPanel({8, 8, 281, 161}, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ProgramIcon = new WeekdayWheel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(24, 24, 33, 33);
    ProductName = Text(QStringLiteral("Wendrake"), "ProductName", {88, 16}, Panel1);
    Version = Text(QStringLiteral("Version 1.0"), "Version", {88, 40}, Panel1);
    // Screen readers read a dialog's texts when it opens, but not a text of one or two words,
    // nor one its title holds ("Wendrake"): named with the product, the version is read.
    Version->setAccessibleName(ProductName->text() + QLatin1Char(' ') + Version->text());
    Copyright = Text(QStringLiteral("Copyright \u00a9 2026 the Wendrake developers"), "Copyright",
                     {8, 80}, Panel1);
    Comments = Text(QStringLiteral("Finds the weekday of any date from 1901 to 2099 in a table of "
                                   "the first day of every month, not by a formula."),
                    "Comments", {8, 104}, Panel1);
    Comments->setWordWrap(true);

    OKButton = new GlyphButton(QStringLiteral("OK"), Glyph::CheckMark,
                               GlyphButton::Arrangement::GlyphAtFaceEdge, this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFont(Fonts::sansSerifBold());
    OKButton->setGeometry(111, 178, 77, 27);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // Sizing the texts loads their bold face, which the main window's first frame need not
    // wait for (docs/benchmarks.md).
    OnFirstShow(this, [this] { sizeTexts(); });
}

void TAboutBox::sizeTexts() {
    for (QLabel* text : {ProductName, Version, Copyright}) {
        text->adjustSize();
    }
    Comments->setFixedWidth(kCommentsWidth);
    Comments->setFixedHeight(Comments->heightForWidth(kCommentsWidth));
}

void TAboutBox::bringToFront() {
    show();
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick() { close(); }

// The OK button is the box's only control that takes the focus.
bool TAboutBox::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        OKButton->setFocus();
    }
    return RememberingDialog::event(event);
}
