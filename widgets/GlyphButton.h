// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/Glyph.h"

#include <QPushButton>

// A push button that shows an 18 x 18 glyph beside its caption.
class GlyphButton : public QPushButton {
    Q_OBJECT

public:
    enum class Arrangement {
        // Glyph, a 4-pixel gap and the caption centred together as one group.
        CentredGroup,
        // Glyph 2 pixels inside the face (the button less a 2-pixel border), caption centred
        // in the rest of the face.
        GlyphAtFaceEdge,
    };

    GlyphButton(const QString& caption, Glyph glyph, Arrangement arrangement, QWidget* parent);

    // Outside a dialog the owner decides which button Enter would press and shows it here.
    // QPushButton::setDefault does not serve there: Qt has default buttons only in dialogs,
    // and a button that takes Return itself (an auto-default one) does so whatever the
    // modifiers, which would let Shift+Enter press it.
    // Inside a dialog the default button gets the same frame.
    void setShowsDefaultFrame(bool shows);
    bool showsDefaultFrame() const { return showsDefaultFrame_; }

    QRect glyphRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionRect() const;
    void paintCaption(QPainter& painter, const QRect& rect) const;

    Glyph glyph_;
    Arrangement arrangement_;
    bool showsDefaultFrame_ = false;
};
