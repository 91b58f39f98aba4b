// The button picture of a dark peak over a sea of cloud at dusk, lit from the right.

#include "canvas.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

const Sky kSky = {.bottom = 190,
                  .zenith = hex(0x2f4f7e),
                  .horizon = hex(0xf0dcc4),
                  .seed = 14,
                  .cloudiness = 0.3f};

const MountainColors kDusk = {.snowLit = hex(0xf2e6dc),
                              .snowShade = hex(0x5d6578),
                              .rockLit = hex(0x5a4a48),
                              .rockShade = hex(0x181b26)};

const Mountains kBackRange = {
    .seed = 81,
    .peaks = {{30, 130, 0.7, 0.6}, {110, 150, 0.6, 0.7}, {215, 118, 0.6, 0.7}},
    .foot = 200,
    .craggy = 5,
    .spurWidth = 9,
    .fractal = 7,
    .haze = hex(0xd7d6dc),
    .hazeAmount = 0.3f,
    .snowReach = 0.85f,
    .sunSide = 1};

// Snow keeps to the top of the peak, whatever the shape of its flanks.
const Mountains kPeak = {.seed = 83,
                         .peaks = {{112, 52, 1.15, 0.75},
                                   {136, 76, 1.2, 0.8},
                                   {168, 98, 1.3, 1.0},
                                   {92, 84, 1.0, 1.2},
                                   {70, 120, 1.2, 1.0}},
                         .foot = 250,
                         .craggy = 9,
                         .spurWidth = 11,
                         .fractal = 10,
                         .colors = kDusk,
                         .hazeAmount = 0.0f,
                         .mistAtFoot = 0.0f,
                         .snowReach = 0.25f,
                         .snowByAltitude = 0.6f,
                         .sunSide = 1};

// The sea of cloud behind the peak, and its lower edge again in front of the peak's foot.
const Clouds kSeaBehind = {.seed = 82,
                           .area = QRect(0, 168, 256, 88),
                           .fadeTop = 18,
                           .scaleX = 44,
                           .scaleY = 20,
                           .cover = 0.7f,
                           .softness = 0.14f,
                           .lit = hex(0xfff6ec),
                           .shade = hex(0x9aa4bd),
                           .thickening = 0.7f};

const Clouds kSeaInFront = {.seed = 84,
                            .area = QRect(0, 196, 256, 60),
                            .fadeTop = 14,
                            .scaleX = 44,
                            .scaleY = 20,
                            .cover = 0.62f,
                            .softness = 0.14f,
                            .lit = hex(0xfff6ec),
                            .shade = hex(0x9aa4bd),
                            .thickening = 0.7f};

} // namespace

QImage paintPeakOverClouds(const Backdrop&)
{
    QImage image = blank(256, 256);
    paintSky(image, kSky);
    // The setting sun, low on the right.
    addGlow(image, {200, 170}, 90, 40, hex(0xffd7a8), 0.35);
    paintMountains(image, kBackRange);
    paintClouds(image, kSeaBehind);
    paintMountains(image, kPeak);
    paintClouds(image, kSeaInFront);
    addGrain(image, 85, 0.03);
    return image;
}

} // namespace paint
