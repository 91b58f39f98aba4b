/*
 * Clamps the framed window into the available area, then adds the frame back to give the client
 * area's corner.
 */
#include "runtime/placement.h"

#include <algorithm>

namespace rt {

namespace {

int keepInside(int start, int length, int areaStart, int areaLength)
{
    // Example: area 0 to 1000, length 300: start 800 gives 700; start -50 gives 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint clientPlace(const QRect& storedClient, const QMargins& frame, const QRect& available)
{
    const QRect window = storedClient.marginsAdded(frame);
    const int left = keepInside(window.left(), window.width(), available.left(), available.width());
    const int top = keepInside(window.top(), window.height(), available.top(), available.height());
    return {left + frame.left(), top + frame.top()};
}

} // namespace rt
