#pragma once

#include <QAccessibleWidget>

class AnswerLine;

// What screen readers are told of an AnswerLine: a notification named by its text.
class AccessibleAnswerLine : public QAccessibleWidget {
public:
    explicit AccessibleAnswerLine(AnswerLine* line);

    // The factory Qt asks for the accessible interface of each object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
};
