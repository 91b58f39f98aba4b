// The button picture of a mountain range: three ranges, each nearer one clearer than the last.

#include "canvas.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

// The gradient stops at row 100. The rows below it are left to the ranges: paintMountains fills
// each column from its crest down to foot + 40, so the farthest range alone already reaches the
// picture's last row.
const Sky kSky = {.bottom = 100,
                  .zenith = hex(0x5f7390),
                  .horizon = hex(0xc9d2dc),
                  .seed = 12,
                  .cloudiness = 0.9f};

// From the farthest to the nearest.
const Mountains kRanges[] = {
    {.seed = 61,
     .peaks = {{20, 46, 0.6, 0.7},
               {78, 30, 0.75, 0.6},
               {92, 36, 0.8, 0.9},
               {104, 40, 0.9, 0.7},
               {140, 42, 0.6, 0.7},
               {186, 38, 0.9, 0.8},
               {205, 26, 0.7, 0.6},
               {232, 38, 0.8, 0.8}},
     .foot = 100,
     .craggy = 5,
     .spurWidth = 8,
     .fractal = 5,
     .haze = hex(0xbac6d4),
     .hazeAmount = 0.4f,
     .snowReach = 0.8f},
    {.seed = 62,
     .peaks = {{-10, 62, 0.5, 0.6},
               {60, 74, 0.7, 0.5},
               {84, 80, 0.9, 0.6},
               {110, 58, 0.6, 0.55},
               {128, 66, 0.8, 0.7},
               {170, 72, 0.6, 0.7},
               {250, 55, 0.6, 0.5}},
     .foot = 118,
     .craggy = 5,
     .spurWidth = 10,
     .fractal = 6,
     .haze = hex(0xc6d0dc),
     .hazeAmount = 0.15f,
     .snowReach = 0.75f},
    {.seed = 63,
     .peaks =
         {{50, 96, 0.45, 0.4}, {78, 104, 0.6, 0.45}, {190, 92, 0.4, 0.5}, {158, 104, 0.5, 0.6}},
     .foot = 150,
     .craggy = 4,
     .spurWidth = 12,
     .fractal = 6,
     .hazeAmount = 0.02f,
     .mistAtFoot = 0.15f,
     .snowReach = 0.9f},
};

} // namespace

// Every scene takes the window's texts; this button picture is the same whatever they hold.
QImage paintMountainRange(const Backdrop&)
{
    QImage image = blank(245, 140);
    paintSky(image, kSky);
    // Farthest first, so each nearer range covers the lower part of the one behind it; changing
    // the order of kRanges changes which range hides which.
    for (const Mountains& range : kRanges) {
        paintMountains(image, range);
    }
    addGrain(image, 64, 0.03);
    return image;
}

} // namespace paint
