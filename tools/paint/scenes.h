#pragma once

// Every picture the program shows, each painted by one function into a fresh image. A scene gets
// the texts its window writes over it, to keep them readable; the buttons' pictures have none.

#include <QImage>

#include "legibility.h"

namespace paint {

QImage paintLane(const Backdrop& texts);
QImage paintWinterPool(const Backdrop& texts);
QImage paintHall(const Backdrop& texts);
QImage paintShaftRing(const Backdrop& texts);
QImage paintUnderwaterShaft(const Backdrop& texts);
QImage paintUnderwaterPassage(const Backdrop& texts);
QImage paintMountainRange(const Backdrop& texts);
QImage paintPeaksInClouds(const Backdrop& texts);
QImage paintPeakOverClouds(const Backdrop& texts);

} // namespace paint
