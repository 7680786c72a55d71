// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "accessibility/AccessibleAnswerLine.h"

#include <QLabel>

AccessibleAnswerLine::AccessibleAnswerLine(QLabel* line)
    : QAccessibleWidget(line, QAccessible::Notification) {}

QAccessibleInterface* AccessibleAnswerLine::create(const QString& className, QObject* object) {
    auto* line = qobject_cast<QLabel*>(object);
    if (className != QLatin1String("AnswerLine") || !line) {
        return nullptr;
    }
    return new AccessibleAnswerLine(line); // owned by Qt's accessibility cache
}

QString AccessibleAnswerLine::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
}
