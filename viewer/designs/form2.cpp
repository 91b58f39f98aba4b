/*
 * Holds the design of the window whose caption matches Command1's text. It has two controls: an
 * answer label and the shared return hint.
 */
#include "viewer/designs/designs.h"

namespace quelmo::designs {

namespace {

// Why the level was made: the answer in the lower middle, the return hint below it.
constexpr rt::ControlDesign kControls[] = {
    returnHintLabel("Label2", 2040, 1),
    {.name = "Label1",
     .kind = rt::Kind::Label,
     .left = 2520,
     .top = 3480,
     .width = 4935,
     .height = 2535,
     .font = {"Comic Sans MS", 11.25, 700},
     .foreColor = 0x00FFFFFF,
     .tabIndex = 0,
     .text = "Naja, eigentlich wei\xDF ich das selbst nicht, grunds\xE4tzlich "
             "wollte ich f\xFCr den Wendalk Adventskalender lediglich "
             "Objekte bauen. Vielleicht habe ich deshalb einen Level "
             "gebaut, weil ich die Objekte ausprobieren wollte oder weil "
             "ich euch eine Freude mit dem Level machen wollte. Ich habe "
             "keine Ahnung ;-)"},
};

} // namespace

// The answer label ends at 6015, above the return hint's top edge at 6600.
const rt::FormDesign form2 = {
    .name = "Form2",
    .caption = "Warum ich doch nochmal einen Level gebaut habe",
    .clientLeft = 3090,
    .clientTop = 2265,
    .clientWidth = 9585,
    .clientHeight = 7005,
    .picture = ":/pictures/winter-pool.bmp",
    .controls = kControls,
};

} // namespace quelmo::designs
