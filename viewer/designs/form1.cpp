/*
 * Holds the main window's design as constant data: nine controls and the form record that points
 * at them. Five graphical buttons use bitmap resources for their pictures. Two labels, Label1 and
 * Label2, share the same position and size, and only Label2 starts out visible, so one language
 * name shows at a time. Each tab index from 0 to 8 is used exactly once.
 */
#include "viewer/designs/designs.h"

namespace quelmo::designs {

namespace {

// The main window: five picture buttons, the language switch with its hint, and the small print.
constexpr rt::ControlDesign kControls[] = {
    {.name = "Command5",
     .kind = rt::Kind::CommandButton,
     .left = 720,
     .top = 4800,
     .width = 2655,
     .height = 735,
     .font = {"Comic Sans MS", 12},
     .tabIndex = 3,
     .text = "\xDC"
             "ber die Bauerin des Levels",
     .picture = ":/pictures/peak-over-clouds.bmp",
     .graphical = true},
    {.name = "Command4",
     .kind = rt::Kind::CommandButton,
     .left = 5280,
     .top = 5040,
     .width = 3855,
     .height = 1095,
     .font = {"Comic Sans MS", 9.75},
     .tabIndex = 4,
     .text = "Probleme bei der Installation/beim Spielen? Warum l\xE4uft "
             "dieser Sch***- Level auf Mac nicht?",
     .picture = ":/pictures/peak-over-clouds.bmp",
     .graphical = true},
    {.name = "Command3",
     .kind = rt::Kind::CommandButton,
     .left = 720,
     .top = 2640,
     .width = 2175,
     .height = 615,
     .font = {"Comic Sans MS", 12},
     .tabIndex = 2,
     .text = "Ein Dankesch\xF6n an",
     .picture = ":/pictures/peaks-in-clouds.bmp",
     .graphical = true},
    {.name = "Command2",
     .kind = rt::Kind::CommandButton,
     .left = 6480,
     .top = 2640,
     .width = 2175,
     .height = 615,
     .font = {"Comic Sans MS", 12},
     .tabIndex = 1,
     .text = "Die Story",
     .picture = ":/pictures/peaks-in-clouds.bmp",
     .graphical = true},
    {.name = "Command1",
     .kind = rt::Kind::CommandButton,
     .left = 3600,
     .top = 360,
     .width = 3495,
     .height = 975,
     .font = {"Comic Sans MS", 12},
     .tabIndex = 0,
     .text = "Warum ich doch nochmal einen Level gebaut habe",
     .picture = ":/pictures/mountain-range.bmp",
     .graphical = true},
    {.name = "Label4",
     .kind = rt::Kind::Label,
     .left = 0,
     .top = 6480,
     .width = 9735,
     .height = 975,
     .font = {"Arial", 6.75},
     .foreColor = 0x0080FFFF,
     .tabIndex = 8,
     .text = "Yelva, the Yelva figure and the names and logos of the "
             "Yelva games are trademarks of Valmor and Bruxenwald. This "
             "level, its pictures and this viewer were made by a fan, "
             "free of charge and for fun; they are not made, approved, "
             "sponsored or supported by Valmor or Bruxenwald, who are not "
             "responsible for them in any way. All other names and marks "
             "belong to their owners. Play at your own risk and keep a "
             "copy of your saved games."},
    {.name = "Label3",
     .kind = rt::Kind::Label,
     .left = 120,
     .top = 720,
     .width = 2175,
     .height = 615,
     .font = {"Comic Sans MS", 11.25},
     .tabIndex = 7,
     .text = "Click to change language"},
    {.name = "Label2",
     .kind = rt::Kind::Label,
     .left = 480,
     .top = 1560,
     .width = 1455,
     .height = 375,
     .font = {"Fixedsys", 9},
     .foreColor = 0x000000FF,
     .tabIndex = 6,
     .text = "English"},
    {.name = "Label1",
     .kind = rt::Kind::Label,
     .left = 480,
     .top = 1560,
     .width = 1455,
     .height = 375,
     .font = {"Fixedsys", 9},
     .foreColor = 0x000000FF,
     .visible = false,
     .tabIndex = 5,
     .text = "Deutsch"},
};

} // namespace

// The form record for the main window. Its controls point at kControls above, and its picture
// names the background bitmap resource. The captions of the other windows match the texts of these
// buttons.
const rt::FormDesign form1 = {
    .name = "Form1",
    .caption = "Quelmo",
    .clientLeft = 1140,
    .clientTop = 1200,
    .clientWidth = 9570,
    .clientHeight = 7005,
    .picture = ":/pictures/lane.bmp",
    .controls = kControls,
};

} // namespace quelmo::designs
