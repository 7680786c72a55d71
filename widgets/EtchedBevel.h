// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A decorative etched frame: a shadow outline, and a highlight outline one pixel lower
// and further right.
class EtchedBevel : public QWidget {
    Q_OBJECT

public:
    EtchedBevel(const QRect& rect, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
