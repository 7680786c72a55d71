#include "AnswerLine.h"

#include "AccessibleAnswerLine.h"

#include <QAccessible>

AnswerLine::AnswerLine(QWidget* parent)
    : QLabel(parent) {
    QAccessible::installFactory(AccessibleAnswerLine::create); // once: Qt keeps each factory once
}

// Orca speaks a notification when it is shown; the line itself never leaves the screen.
void AnswerLine::announce() {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
