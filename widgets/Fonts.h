// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The fonts that stand in for the windows' "System" and "MS Sans Serif" fonts: Liberation
// Sans (Debian's fonts-liberation2), of the same size and weight.
class Fonts {
public:
    static constexpr const char* kStandInFamily = "Liberation Sans";

    // "System", regular, 13-pixel character height.
    static QFont system();
    // "MS Sans Serif", bold, 11-pixel character height.
    static QFont sansSerifBold();
};
