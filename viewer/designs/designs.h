#pragma once

#include "runtime/design.h"

// The stored designs of the six windows. Texts are the Windows-1252 bytes of the designs.
namespace quelmo::designs {

// The return hint near the lower edge of every page: the pages differ only in its name, its
// Left and its TabIndex.
constexpr rt::ControlDesign returnHintLabel(const char* name, int left, int tabIndex)
{
    return {.name = name,
            .kind = rt::Kind::Label,
            .left = left,
            .top = 6600,
            .width = 6615,
            .height = 375,
            .font = {"MS Sans Serif", 9.75},
            .foreColor = 0x0000C000,
            .tabIndex = tabIndex,
            .text = "Um wieder ins Hauptmen\xFC zu kommen, irgendwo auf das Fenster klicken"};
}

extern const rt::FormDesign form1; // the main window
extern const rt::FormDesign form2; // why the level was made
extern const rt::FormDesign form3; // the story
extern const rt::FormDesign form4; // thanks
extern const rt::FormDesign form5; // installation and play
extern const rt::FormDesign form6; // about the builder

} // namespace quelmo::designs
