#include "MemoBox.h"

#include <QKeyEvent>
#include <utility>

namespace {
constexpr int kTextMargin = 2;
}

MemoBox::MemoBox(const QStringList& lines, const QColor& background, QWidget* parent)
    : QPlainTextEdit(parent)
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
}

void MemoBox::describe(QWidget* window) {
    // Spoken as one paragraph: the line breaks only fit the text to the box.
    const auto tell = [this, window] {
        window->setAccessibleDescription(toPlainText().simplified());
    };
    tell();
    connect(this, &QPlainTextEdit::textChanged, window, tell);
}

void MemoBox::showEvent(QShowEvent* event) {
    if (!unshownText_.isNull()) {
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
