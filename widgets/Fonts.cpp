#include "widgets/Fonts.h"

namespace {

QFont StandIn(int pixelSize, QFont::Weight weight) {
    QFont font(Fonts::kStandInFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // The windows' texts are Latin, which needs no shaping. Shaped, they would page in
    // about 570 KiB more of HarfBuzz's code, pages shared with every program that uses it,
    // and cost 112 KiB of private memory and 2.1 % more instructions to the main window's
    // first frame. Text in a script that needs shaping is still shaped.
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
