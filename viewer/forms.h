#pragma once

#include "runtime/form.h"

// The six windows of the viewer. Each accessor returns the window class's default instance,
// created on first reference without loading it.
namespace quelmo {

rt::FormRef Form1(); // the main window, the start-up window
rt::FormRef Form2(); // why the level was made
rt::FormRef Form3(); // the story
rt::FormRef Form4(); // thanks
rt::FormRef Form5(); // installation and play
rt::FormRef Form6(); // about the builder

const rt::FormClass& startupForm();

// Registers the pictures, the icon and the fonts that are built into the program.
void initResources();

} // namespace quelmo
