// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A static text that holds an answer. Screen readers present it as a notification and
// announce it each time it is shown, the same answer again included; on the screen it
// stays a plain line of text.
class AnswerLine : public QLabel {
    Q_OBJECT

public:
    explicit AnswerLine(QWidget* parent);

    // Tells screen readers that the line now shows its answer.
    void announce();
};
