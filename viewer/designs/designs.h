#pragma once

#include "runtime/design.h"

// The stored designs of the six windows. Texts are the Windows-1252 bytes of the designs.
namespace quelmo::designs {

extern const rt::FormDesign form1; // the main window
extern const rt::FormDesign form2; // why the level was made
extern const rt::FormDesign form3; // the story
extern const rt::FormDesign form4; // thanks
extern const rt::FormDesign form5; // installation and play
extern const rt::FormDesign form6; // about the builder

} // namespace quelmo::designs
