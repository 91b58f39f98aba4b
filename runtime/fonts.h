#pragma once

#include <QFont>

#include "runtime/design.h"

namespace rt {

// Registers the fonts embedded under the resource folder ":/fonts". The faces that designs name
// are those of the desktop the designs were made on; each maps to an embedded look-alike, so the
// windows look the same whatever fonts the machine has. Returns the families registered.
QStringList installEmbeddedFonts();

// The embedded family that stands in for a design's face.
QString familyForFace(const char* face);

// A font of P points is P×96/72 pixels, so that the layout is exact at every display scale.
QFont fontFor(const FontDesign& design);

} // namespace rt
