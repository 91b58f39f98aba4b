/*
 * Holds the design of the window whose caption matches Command4's text in the main window. It has
 * seven labels, listed from tab index 6 down to 0: a requirements line, the shared return hint,
 * the section on the other platform, its heading, the hints, the installation text and the page
 * heading. Tab indexes 0 to 6 are each used once. Two labels have a true fourth font value and one
 * has weight 400, while the body texts use weight 700.
 */
#include "viewer/designs/designs.h"

namespace quelmo::designs {

namespace {

// Installation and play: heading, installation text, requirements, hints, the Mac section, the
// return hint.
constexpr rt::ControlDesign kControls[] = {
    {.name = "Label4",
     .kind = rt::Kind::Label,
     .left = 360,
     .top = 2280,
     .width = 4095,
     .height = 1095,
     .font = {"Comic Sans MS", 14.25},
     .foreColor = 0x0000FF00,
     .tabIndex = 6,
     .text = "Ben\xF6tigt Bump Mapping und VolumetricFX"},
    returnHintLabel("Label7", 1560, 5),
    {.name = "Label6",
     .kind = rt::Kind::Label,
     .left = 240,
     .top = 4560,
     .width = 6495,
     .height = 1695,
     .font = {"Comic Sans MS", 9, 700},
     .foreColor = 0x00808080,
     .tabIndex = 4,
     .text = "F\xFCr Mac gibt es momentan nur eine vexor.exe, das ist die "
             "Standardexe, mit dieser mein Level aber auf Mac nicht "
             "laufen wird, weil die zvl-Datei, Dinge vorraussetzt, die in "
             "der normalen vexor.exe nicht vorhanden sind. Bitte habt "
             "Verst\xE4ndnis daf\xFCr, wenn jemand diesen Level trotzdem "
             "unbedingt spielen will, soll er an flinka@example.org "
             "schreiben, ich werde dann versuchen, die zvl-Datei so "
             "anzupassen, dass sie mit der normalen Exe unter mit Mac mit "
             "einigen Einschr\xE4nkungen l\xE4uft."},
    {.name = "Label5",
     .kind = rt::Kind::Label,
     .left = 240,
     .top = 3960,
     .width = 3855,
     .height = 375,
     .font = {"Comic Sans MS", 9.75, 700, true},
     .foreColor = 0x00FFFFFF,
     .tabIndex = 3,
     .text = "2. Der Mac mag nicht:"},
    {.name = "Label3",
     .kind = rt::Kind::Label,
     .left = 4800,
     .top = 1920,
     .width = 4695,
     .height = 1455,
     .font = {"Comic Sans MS", 9, 700},
     .foreColor = 0x00808080,
     .tabIndex = 2,
     .text = "Hinweise: F\xFCr alle Widescreenbesitzer, die eine d\xFCnne Yelva "
             "wollen, ihr k\xF6nnt im Setup den Widescreen Modus aktivieren. "
             "Sollte bei manchen Leuten mit dem Sound etwas nicht klappen "
             "oder die Exe gleich abst\xFCrzen, vergewissert euch, dass euer "
             "Windows einen Codec f\xFCr Ogg Vorbis installiert hat."},
    {.name = "Label2",
     .kind = rt::Kind::Label,
     .left = 240,
     .top = 720,
     .width = 6615,
     .height = 1095,
     .font = {"Comic Sans MS", 9, 700},
     .foreColor = 0x00808080,
     .tabIndex = 1,
     .text = "Theoretisch ganz einfach, man entpackt den Level und klickt "
             "dann auf die vexor.exe. D\xFCrfte eigentlich klappen. Bitte "
             "l\xF6scht nichts aus dem Level-Verzeichnis und achja, erstellt "
             "einen Ordner mit dem Namen \"Save\" sofern nicht schon "
             "vorhanden."},
    {.name = "Label1",
     .kind = rt::Kind::Label,
     .left = 240,
     .top = 240,
     .width = 2775,
     .height = 375,
     .font = {"Comic Sans MS", 12, 400, true},
     .foreColor = 0x00FFFFFF,
     .tabIndex = 0,
     .text = "Installation und Spielen:"},
};

} // namespace

// The form record. Label4 ends at x 4455, left of Label3 at 4800, so the two sit side by side.
// Label2 ends at y 1815, above Label3 at 1920. Label6 ends at y 6255, above the return hint at
// 6600.
const rt::FormDesign form5 = {
    .name = "Form5",
    .caption = "Probleme bei der Installation/beim Spielen? Warum l\xE4uft "
               "dieser Sch***- Level auf Mac nicht?",
    .clientLeft = 3300,
    .clientTop = 2265,
    .clientWidth = 9600,
    .clientHeight = 6960,
    .picture = ":/pictures/underwater-shaft.bmp",
    .controls = kControls,
};

} // namespace quelmo::designs
