/*
 * Describes the about-the-builder page as constant data: a heading label, the shared return hint,
 * and two locked text boxes laid over each other at the same position and size. The German box
 * Text1 shows at start, and the English Text2 is hidden. The main window's English switch hides
 * Text1 and shows Text2, so the two boxes must keep the same geometry. The runtime builds the page
 * from this design when it is loaded.
 */
#include "viewer/designs/designs.h"

namespace quelmo::designs {

namespace {

// About the builder: heading, the German profile box with the English one hidden at its place, the
// return hint.
constexpr rt::ControlDesign kControls[] = {
    {.name = "Text2",
     .kind = rt::Kind::TextBox,
     .left = 1920,
     .top = 1320,
     .width = 5655,
     .height = 1935,
     .font = {"Courier", 9.75},
     .visible = false,
     .tabIndex = 3,
     .text = "nickname: Flinka\r\n"
             "true name: Mira Tannfeld\r\n"
             "birthday: 14.02.1990\r\n"
             "tallness: 168 cm\r\n"
             "weight: 57 kg\r\n"
             "hobbies: Leveldesign, Snowboard, Jazz, \r\n"
             "Yoga, Tennis, Karate\r\n"
             "homepage: www.example.org/flinka        \r\n"
             "www.example.net/flinka-levels\r\n",
     .locked = true},
    {.name = "Text1",
     .kind = rt::Kind::TextBox,
     .left = 1920,
     .top = 1320,
     .width = 5655,
     .height = 1935,
     .font = {"Courier", 9.75},
     .tabIndex = 1,
     .text = "Nickname: Flinka\r\n"
             "richtiger Name: Mira Tannfeld\r\n"
             "Geburtstag: 14.02.1990\r\n"
             "Gr\xF6\xDF"
             "e: 168 cm\r\n"
             "Gewicht: 57 kg\r\n"
             "Hobbys: Leveldesign, Snowboard, Jazz, \r\n"
             "Yoga, Tennis, Karate\r\n"
             "Homepage: www.example.org/flinka        \r\n"
             "www.example.net/flinka-levels\r\n",
     .locked = true},
    returnHintLabel("Label2", 1680, 2),
    {.name = "Label1",
     .kind = rt::Kind::Label,
     .left = 360,
     .top = 360,
     .width = 5175,
     .height = 375,
     .font = {"Comic Sans MS", 12},
     .tabIndex = 0,
     .text = "Hier mal ein kleiner Steckbrief von mir:"},
};

} // namespace

// The main window looks up this page's control names by string, so renaming one breaks those
// lookups. The picture is a Qt resource path, and main registers the resources before the runtime
// runs.
const rt::FormDesign form6 = {
    .name = "Form6",
    .caption = "\xDC"
               "ber die Bauerin des Levels",
    .clientLeft = 3300,
    .clientTop = 2055,
    .clientWidth = 9585,
    .clientHeight = 7020,
    .picture = ":/pictures/underwater-passage.bmp",
    .controls = kControls,
};

} // namespace quelmo::designs
