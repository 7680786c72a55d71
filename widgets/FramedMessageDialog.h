// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/RememberingDialog.h"

#include <QRect>
#include <QStringList>
#include <string_view>

class GlyphButton;
class MemoBox;

// The layout the refusal dialogs and the help window share: a fixed dialog frame in the
// button-face colour, bold sans-serif text, an aqua text box of fixed lines and an OK
// button with the check-mark glyph.
class FramedMessageDialog : public RememberingDialog {
    Q_OBJECT

public:
    struct Content {
        QString caption;
        QString purpose; // the text box's name for screen readers
        QSize clientSize;
        QRect memo;
        bool readOnly;
        QStringList lines;
        QRect okButton;
        bool bevel;
        bool alert; // refuses the user's input, rather than telling how to use the program
    };

    static constexpr QSize kClientSize{317, 214};
    static constexpr QRect kBevel{8, 8, 300, 161};
    static constexpr QRect kOkButton{112, 180, 77, 27};

public slots:
    void OKBtnClick();

protected:
    FramedMessageDialog(QWidget* parent, std::string_view name, const Content& content);

private:
    GlyphButton* OKBtn = nullptr;
    MemoBox* Memo1 = nullptr;
};
