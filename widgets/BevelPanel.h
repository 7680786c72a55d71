// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A panel in the button-face colour with a 1-pixel lowered outer bevel and, inside it, a
// 1-pixel raised inner bevel.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    BevelPanel(const QRect& rect, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
