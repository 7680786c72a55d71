// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/Fonts.h"

namespace {

QFont StandIn(int pixelSize, QFont::Weight weight) {
    QFont font(Fonts::kStandInFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // The windows' texts are Latin, which needs no shaping. Shaped, they would page in more
    // of HarfBuzz's code and cost private memory and instructions to the main window's first
    // frame (docs/benchmarks.md). Text in a script that needs shaping is still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

QFont Fonts::system() {
    static const QFont font = StandIn(13, QFont::Normal);
    return font;
}

QFont Fonts::sansSerifBold() {
    static const QFont font = StandIn(11, QFont::Bold);
    return font;
}
