#include "Fonts.h"

namespace {

QFont StandIn(int pixelSize, QFont::Weight weight) {
    QFont font(Fonts::kStandInFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // The windows' texts are Latin, which needs no shaping: so laid out, text does not
    // bring in HarfBuzz's code or the font's layout tables, half a mebibyte resident at
    // start-up. Text in a script that needs shaping is still shaped.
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
