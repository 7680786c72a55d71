#include "MemoBox.h"

#include <QKeyEvent>
#include <utility>

namespace {
constexpr int kTextMargin = 2;
}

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
    // Given its parent only now: the text box lays out its empty document as it is made
    // and at each setting above, and made without a parent it does so in the
    // application's font, which the main window has loaded already, rather than in a
    // dialog's, which may be a face that nothing on the screen needs yet.
    setParent(parent);
}

void MemoBox::describe(QWidget* window) {
    // Spoken as one paragraph: the line breaks only fit the text to the box.
    const auto tell = [this, window] {
        window->setAccessibleDescription(toPlainText().simplified());
    };
    tell();
    connect(this, &QPlainTextEdit::textChanged, window, tell);
}

void MemoBox::changeEvent(QEvent* event) {
    const bool fontChange =
        event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange;
    if (fontChange && !unshownText_.isNull()) {
        // The document takes the font with the text, when the box is first shown.
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void MemoBox::showEvent(QShowEvent* event) {
    if (!unshownText_.isNull()) {
        document()->setDefaultFont(font());
        setPlainText(std::exchange(unshownText_, QString()));
    }
    QPlainTextEdit::showEvent(event);
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
