// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "dialogs/NoLettersForm.h"

#include "accessibility/AccessibleDialog.h"
#include "weekday/OkCommandWindow.h"
#include "widgets/Fonts.h"
#include "widgets/GlyphButton.h"
#include "widgets/MemoBox.h"
#include "widgets/OuterBounds.h"

namespace {

constexpr QColor kLime(0, 255, 0);
// Greyed, yet readable on lime: a contrast of 4.6 to 1 (the toolkit's grey gave 1.35 to 1).
constexpr QColor kGreyedText(0x5f, 0x5f, 0x5f);

constexpr Qt::WindowFlags kOrdinaryFrame = Qt::Window | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                           Qt::WindowCloseButtonHint;

} // namespace

TNoLettersForm::TNoLettersForm(QWidget* parent)
    : RememberingDialog(parent, kOrdinaryFrame) {
    constexpr std::string_view name = WindowNameOf(Refusal::YearNotANumber);
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setWindowTitle(QStringLiteral("Save keystrokss"));
    setFont(Fonts::system());
    useButtonFaceColours();
    AccessibleDialog::tellAsAlert(this);
    OuterBounds::apply(this, kOuterBounds);

    NoLettersMemo =
        new MemoBox({"You must enter a year in ", "numeric format.", "", "For example, enter the ",
                     "year denoting the turn", "of the century as 2000,", "not Two thousand."},
                    kLime, this);
    NoLettersMemo->setObjectName(QStringLiteral("NoLettersMemo"));
    NoLettersMemo->setGeometry(32, 8, 169, 129);
    NoLettersMemo->setEnabled(false);
    QPalette memoColours = NoLettersMemo->palette();
    memoColours.setColor(QPalette::Disabled, QPalette::Text, kGreyedText);
    NoLettersMemo->setPalette(memoColours);
    NoLettersMemo->setAccessibleName(QStringLiteral("Year not a number"));
    NoLettersMemo->describe(this);

    BitBtn1 = new GlyphButton(QStringLiteral("OK"), Glyph::CheckMark,
                              GlyphButton::Arrangement::CentredGroup, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(72, 144, 89, 33);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TNoLettersForm::BitBtn1Click);
    BitBtn1->setFocus();
}

QPoint TNoLettersForm::firstPosition(const QMargins&) const { return kOuterBounds.topLeft(); }

void TNoLettersForm::BitBtn1Click() { close(); }
