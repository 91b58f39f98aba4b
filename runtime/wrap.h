#pragma once

#include <QFont>
#include <QStringList>

namespace rt {

// Breaks a text into lines no wider than `width`, at spaces only: a hyphen or a slash never ends
// a line. The spaces at a break are dropped. A word wider than the whole width is broken where
// the width ends, so that nothing is drawn past it. The lines depend only on the text, the font
// and the width, so a caller keeps them until one of those changes.
QStringList wrapAtSpaces(const QString& text, const QFont& font, qreal width);

} // namespace rt
