// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/AnswerLine.h"

#include <QAccessible>

AnswerLine::AnswerLine(QWidget* parent)
    : QLabel(parent) {}

// Orca speaks a notification when it is shown; the line itself never leaves the screen.
void AnswerLine::announce() {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
