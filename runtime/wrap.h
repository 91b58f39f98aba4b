#pragma once

#include <QFontMetricsF>
#include <QStringList>

namespace rt {

// Breaks a text into lines no wider than `width`, at spaces only: a hyphen or a slash never ends
// a line. The spaces at a break are dropped. A word wider than the whole width is broken where
// the width ends, so that nothing is drawn past it.
QStringList wrapAtSpaces(const QString& text, const QFontMetricsF& metrics, qreal width);

} // namespace rt
