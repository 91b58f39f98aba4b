#pragma once

#include <QMargins>
#include <QRect>

namespace rt {

// Where a window's client area goes on the screen. It stays at its stored place unless part of
// the window, its frame included, would lie outside the screen's available area; then it moves
// just enough to lie inside. In a direction in which the window is larger than the area, it goes
// to the area's left or top edge, so a window larger than the area goes to its top-left corner.
QPoint clientPlace(const QRect& storedClient, const QMargins& frame, const QRect& available);

} // namespace rt
