// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLabel;

// What screen readers are told of an AnswerLine: a notification named by its text. The line is
// known by its class name, so that this room need not know the widgets built on it.
class AccessibleAnswerLine : public QAccessibleWidget {
public:
    explicit AccessibleAnswerLine(QLabel* line);

    // The factory Qt asks for the accessible interface of each object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
};
