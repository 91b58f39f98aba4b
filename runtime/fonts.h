#pragma once

#include <QFont>
#include <QStringList>

#include "runtime/design.h"

namespace rt {

// The faces that designs name are those of the desktop the designs were made on; each maps to a
// look-alike family embedded under the resource folder ":/fonts/<family>/", so the windows look
// the same whatever fonts the machine has. A family is registered with the font database when a
// design first asks for it, so a face that no window on the screen uses costs nothing.

// The embedded families, without registering any.
QStringList embeddedFamilies();

// The embedded family that stands in for a design's face.
QString familyForFace(const char* face);

// A font of P points is P×96/72 pixels, so that the layout is exact at every display scale.
QFont fontFor(const FontDesign& design);

} // namespace rt
