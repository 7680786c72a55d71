#include "MemoBox.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace {
constexpr int kTextMargin = 2;
}

MemoBox::MemoBox(const QStringList& lines, const QColor& background, QWidget* parent)
    : QPlainTextEdit(parent)
    , initialLines_(lines) {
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

QStringList MemoBox::lines() const {
    if (!filled_) {
        return initialLines_;
    }
    QStringList result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        result << block.text();
    }
    return result;
}

void MemoBox::showEvent(QShowEvent* event) {
    fillOnce();
    QPlainTextEdit::showEvent(event);
}

// Laying text out loads the font; done here, that cost falls on the first showing.
void MemoBox::fillOnce() {
    if (!filled_) {
        filled_ = true;
        setPlainText(initialLines_.join(QLatin1Char('\n')));
    }
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
