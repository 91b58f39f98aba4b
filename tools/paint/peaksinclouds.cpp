// The button picture of peaks in clouds: a far range half drowned in cloud, a near one rising
// out of a lower layer.

#include "canvas.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

// The bottom equals the picture's height of 140, so the gradient runs over the whole picture
// before mountains and clouds cover it.
const Sky kSky = {.bottom = 140,
                  .zenith = hex(0x54708f),
                  .horizon = hex(0xd4dde6),
                  .seed = 13,
                  .cloudiness = 0.5f};

// Painted down to row 139, the last row, since foot + 40 lies past the picture; the whole width
// under its crest becomes far mountain before the clouds go over it.
const Mountains kFarPeaks = {.seed = 71,
                             .peaks = {{60, 22, 1.0, 0.9},
                                       {76, 32, 1.1, 1.0},
                                       {92, 40, 1.2, 0.8},
                                       {150, 36, 0.9, 1.1},
                                       {168, 46, 1.0, 0.9},
                                       {230, 30, 0.9, 0.9}},
                             .foot = 110,
                             .craggy = 5,
                             .spurWidth = 8,
                             .fractal = 6,
                             .haze = hex(0xc2ccd8),
                             .hazeAmount = 0.25f,
                             .snowReach = 0.55f};

// The foot lies below the picture's bottom, and mistAtFoot blends haze into the lower part of the
// face, so the near peaks appear to rise out of the low cloud layer.
const Mountains kNearPeaks = {
    .seed = 73,
    .peaks = {{20, 62, 0.8, 1.0}, {185, 55, 1.0, 0.8}, {215, 70, 1.1, 0.7}},
    .foot = 150,
    .craggy = 5,
    .spurWidth = 9,
    .fractal = 6,
    .hazeAmount = 0.05f,
    .mistAtFoot = 0.3f,
    .snowReach = 0.45f};

// Covers rows 48 to 97 and fades in over its top 14 rows and out over its bottom 16 rows, so it
// shows no hard edge against the far peaks.
const Clouds kCloudsBetween = {.seed = 72,
                               .area = QRect(0, 48, 245, 50),
                               .fadeTop = 14,
                               .fadeBottom = 16,
                               .scaleX = 42,
                               .scaleY = 16,
                               .cover = 0.5f,
                               .softness = 0.2f,
                               .shade = hex(0xa7b3c3),
                               .thickening = 0.3f};

// Rows 86 to 139 reach the picture's bottom edge, and the thickening makes the cloud denser
// towards that edge.
const Clouds kCloudsBelow = {.seed = 74,
                             .area = QRect(0, 86, 245, 54),
                             .fadeTop = 16,
                             .scaleX = 42,
                             .scaleY = 18,
                             .cover = 0.55f,
                             .softness = 0.2f,
                             .shade = hex(0xa7b3c3),
                             .thickening = 0.5f};

} // namespace

// The layer order is what sets the depth: far peaks, then the cloud between, then the near peaks,
// then the low cloud in front of their feet.
QImage paintPeaksInClouds(const Backdrop&)
{
    QImage image = blank(245, 140);
    paintSky(image, kSky);
    paintMountains(image, kFarPeaks);
    paintClouds(image, kCloudsBetween);
    paintMountains(image, kNearPeaks);
    paintClouds(image, kCloudsBelow);
    addGrain(image, 75, 0.03);
    return image;
}

} // namespace paint
