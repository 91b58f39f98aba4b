#pragma once

// Writes the program's icon file by hand: small palette images are all the old format needs,
// and writing it ourselves keeps the exact bit depths under our control.

#include <QByteArray>
#include <QImage>

namespace paint {

// Builds an icon holding a 32x32 two-colour image and 32x32 and 16x16 sixteen-colour images.
QByteArray buildIcon();

} // namespace paint
