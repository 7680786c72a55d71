#include "MemoBox.h"

#include "FirstShow.h"

#include <QKeyEvent>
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
    // Made without a parent, the box has laid its empty document out in the font every
    // widget starts with, the application's. Held to that font until it is first shown,
    // it is not laid out again in its window's font, which may be a face nothing on the
    // screen needs yet.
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
