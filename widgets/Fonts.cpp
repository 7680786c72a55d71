#include "Fonts.h"

namespace {

QFont StandIn(int pixelSize, QFont::Weight weight) {
    QFont font(Fonts::kStandInFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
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
