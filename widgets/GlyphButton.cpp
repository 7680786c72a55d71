// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/GlyphButton.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kGap = 4;
constexpr int kBorder = 2;
constexpr int kDefaultFrameWidth = 2;

// The thick dark frame around the button that Enter would press.
void PaintDefaultFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    const int w = kDefaultFrameWidth;
    painter.fillRect(rect.left(), rect.top(), rect.width(), w, colour);
    painter.fillRect(rect.left(), rect.bottom() - w + 1, rect.width(), w, colour);
    painter.fillRect(rect.left(), rect.top(), w, rect.height(), colour);
    painter.fillRect(rect.right() - w + 1, rect.top(), w, rect.height(), colour);
}

} // namespace

GlyphButton::GlyphButton(const QString& caption, Glyph glyph, Arrangement arrangement,
                         QWidget* parent)
    : QPushButton(caption, parent)
    , glyph_(glyph)
    , arrangement_(arrangement) {}

void GlyphButton::setShowsDefaultFrame(bool shows) {
    if (showsDefaultFrame_ != shows) {
        showsDefaultFrame_ = shows;
        update();
    }
}

QRect GlyphButton::glyphRect() const {
    const int top = (height() - kGlyphSize) / 2;
    if (arrangement_ == Arrangement::GlyphAtFaceEdge) {
        return {kBorder + 2, top, kGlyphSize, kGlyphSize};
    }
    const int captionWidth = fontMetrics().horizontalAdvance(QPushButton::text().remove('&'));
    const int groupWidth = kGlyphSize + kGap + captionWidth;
    return {(width() - groupWidth) / 2, top, kGlyphSize, kGlyphSize};
}

QRect GlyphButton::captionRect() const {
    const QRect glyph = glyphRect();
    if (arrangement_ == Arrangement::GlyphAtFaceEdge) {
        const QRect face = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
        return {glyph.right() + 1, face.top(), face.right() - glyph.right(), face.height()};
    }
    const int left = glyph.right() + 1 + kGap;
    return {left, 0, width() - left, height()};
}

void GlyphButton::paintCaption(QPainter& painter, const QRect& rect) const {
    // The group's caption starts right after the gap; the other is centred in the face.
    const int alignment = arrangement_ == Arrangement::CentredGroup
                              ? Qt::AlignLeft | Qt::AlignVCenter
                              : int(Qt::AlignCenter);
    const int flags = alignment | Qt::TextShowMnemonic;
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(rect.translated(1, 1), flags, text());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    } else {
        painter.setPen(palette().color(QPalette::ButtonText));
    }
    painter.drawText(rect, flags, text());
}

// Qt answers an access letter with an animated click that presses the button 100 ms later,
// while the window still takes keys: Enter typed in between would run the OK command first,
// and the letter's window would open on top of its refusal. The press comes at once instead.
bool GlyphButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous() && shortcut->key() == this->shortcut()) {
            click();
            return true;
        }
    }
    return QPushButton::event(event);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (showsDefaultFrame_) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The style marks the default button by colour only.
    if (option.features & QStyleOptionButton::DefaultButton) {
        PaintDefaultFrame(painter, rect(), palette().color(QPalette::ButtonText));
    }
    PaintGlyph(painter, glyph_, glyphRect().topLeft(), isEnabled());
    paintCaption(painter, captionRect());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
