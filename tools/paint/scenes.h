#pragma once

// Every picture the program shows, each painted by one function into a fresh image.

#include <QImage>

namespace paint {

QImage paintLane();
QImage paintWinterPool();
QImage paintHall();
QImage paintShaftRing();
QImage paintUnderwaterShaft();
QImage paintUnderwaterPassage();
QImage paintMountainRange();
QImage paintPeaksInClouds();
QImage paintPeakOverClouds();

// The icon's motif, painted large with a transparent surround, to be reduced to icon sizes;
// the two-tone version keeps only shapes that survive being cut down to black and white.
QImage paintIconMotif(int size, bool twoTone);

} // namespace paint
