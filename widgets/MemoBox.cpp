// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/MemoBox.h"

#include "widgets/FirstShow.h"

#include <QKeyEvent>
#include <QMimeData>
#include <utility>

namespace {

constexpr int kTextMargin = 2;

// The font with every property its own, so that none comes from the parent.
QFont Pinned(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

MemoBox::MemoBox(const QStringList& lines, const QColor& background, QWidget* parent)
    : QPlainTextEdit(nullptr)
    , unshownText_(lines.join(QLatin1Char('\n'))) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(kTextMargin);
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
    }
    colours.setColor(QPalette::Active, QPalette::Text, Qt::black);
    colours.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    setPalette(colours);
    // A text box lays its document out as it is made, in the font it has then: made
    // without a parent, the application's rather than its window's, which may be a face
    // nothing on the screen needs yet. Held to that font until it is first shown, the
    // document is not laid out again when the box joins its window.
    setFont(Pinned(font()));
    setParent(parent);
    OnFirstShow(this, [this] { takeTextAndFont(); });
}

QString MemoBox::text() const { return unshownText_.isNull() ? toPlainText() : unshownText_; }

void MemoBox::describe(QWidget* window) {
    // Spoken as one paragraph: the line breaks only fit the text to the box.
    const auto tell = [this, window] {
        window->setAccessibleDescription(text().simplified());
    };
    tell();
    connect(this, &QPlainTextEdit::textChanged, window, tell);
}

void MemoBox::takeTextAndFont() {
    setFont(QFont()); // the window's font again, and the document's with it
    setPlainText(std::exchange(unshownText_, QString()));
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void MemoBox::insertFromMimeData(const QMimeData* source) {
    if (!source->formats().isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}
#endif
