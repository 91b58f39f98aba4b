/*
 * Holds the design of the window captioned like Command2: a story label at the top and the shared
 * return hint.
 */
#include "viewer/designs/designs.h"

namespace quelmo::designs {

namespace {

// The story, from the very top edge of the page, and the return hint.
constexpr rt::ControlDesign kControls[] = {
    returnHintLabel("Label2", 1680, 1),
    {.name = "Label1",
     .kind = rt::Kind::Label,
     .left = 2160,
     .top = 0,
     .width = 5415,
     .height = 3375,
     .font = {"Comic Sans MS", 11.25, 700},
     .foreColor = 0x0080FFFF,
     .tabIndex = 0,
     .text = "Im Frostavel ist alles schon sch\xF6n weihnachtlich dekoriert( "
             "naja, es liegt Schnee mehr nicht, aber was will man von "
             "Dinos auch erwarten? ). Bl\xF6"
             "d nur, dass  jetzt, genau einen "
             "Tag vor Weihnachten die Schneemaschine durch einen "
             "Bedienerfehler defekt wurde und es deshalb so aussieht als "
             "w\xFCrde es an Weihnachten nicht schneien. Aber es gibt ja  "
             "noch Hoffnung: Yelva. Sie soll die drei Zimtsterne finden, "
             "um die Maschine wieder zum Laufen zu bringen..."},
};

} // namespace

// The story label runs from 0 to 3375, well clear of the return hint starting at 6600.
const rt::FormDesign form3 = {
    .name = "Form3",
    .caption = "Die Story",
    .clientLeft = 3090,
    .clientTop = 2265,
    .clientWidth = 9570,
    .clientHeight = 7020,
    .picture = ":/pictures/hall.bmp",
    .controls = kControls,
};

} // namespace quelmo::designs
