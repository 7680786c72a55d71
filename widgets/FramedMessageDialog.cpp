// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/FramedMessageDialog.h"

#include "accessibility/AccessibleDialog.h"
#include "widgets/EtchedBevel.h"
#include "widgets/Fonts.h"
#include "widgets/GlyphButton.h"
#include "widgets/MemoBox.h"

namespace {

constexpr QColor kAqua(0, 255, 255);

} // namespace

FramedMessageDialog::FramedMessageDialog(QWidget* parent, std::string_view name,
                                         const Content& content)
    : RememberingDialog(parent, kDialogFrame) {
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setWindowTitle(content.caption);
    setFixedSize(content.clientSize);
    setFont(Fonts::sansSerifBold());
    useButtonFaceColours();
    if (content.alert) {
        AccessibleDialog::tellAsAlert(this);
    }

    if (content.bevel) {
        auto* bevel = new EtchedBevel(kBevel, this);
        bevel->setObjectName(QStringLiteral("Bevel1"));
    }
    OKBtn = new GlyphButton(QStringLiteral("OK"), Glyph::CheckMark,
                            GlyphButton::Arrangement::GlyphAtFaceEdge, this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(content.okButton);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &FramedMessageDialog::OKBtnClick);

    Memo1 = new MemoBox(content.lines, kAqua, this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(content.memo);
    Memo1->setReadOnly(content.readOnly);
    Memo1->setAccessibleName(content.purpose);
    Memo1->describe(this);

    setTabOrder(OKBtn, Memo1);
    OKBtn->setFocus();
}

void FramedMessageDialog::OKBtnClick() { close(); }
