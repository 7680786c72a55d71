// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// The about box's own picture: a wheel of the seven weekday colours, drawn from vectors at
// 32 x 32 from the area's top-left corner.
class WeekdayWheel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSize = 32;

    explicit WeekdayWheel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
