#pragma once

// Landscape and cave building blocks that several pictures share: skies, mountains, fir trees,
// clouds, lit rock and rising bubbles.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace paint {

struct Sky {
    int top = 0;
    int bottom = 0;
    Color zenith;
    Color horizon;
    std::uint32_t seed = 1;
    // How much thin, high cloud streaks the sky, 0 to 1.
    float cloudiness = 0;
};

void paintSky(QImage& image, const Sky& sky);

struct Peak {
    double x;
    double top;
    double slopeLeft;
    double slopeRight;
};

// The colours of snow and rock on a mountain's sunlit and shaded faces.
struct MountainColors {
    Color snowLit;
    Color snowShade;
    Color rockLit;
    Color rockShade;
};

inline constexpr MountainColors kDaylitMountains = {hex(0xf4f6fa), hex(0x9aaecb), hex(0x7b7d86),
                                                    hex(0x3c4355)};

// A range of peaks standing on a common foot line.
struct Mountains {
    std::uint32_t seed = 1;
    std::vector<Peak> peaks;
    double foot = 0;
    double craggy = 6;
    // Typical width of the spurs and gullies running down the flanks, in pixels.
    double spurWidth = 18;
    // Largest step of the broken, self-similar ridge detail, in pixels; zero keeps the flanks
    // as smooth as the peaks describe them.
    double fractal = 0;
    MountainColors colors = kDaylitMountains;
    // The air between the viewer and the range, and how much of it the range is seen through.
    Color haze = hex(0xc8d6e6);
    float hazeAmount = 0;
    float mistAtFoot = 0.6f;
    // How far below the ridge the snow reaches, as a share of the mountain's height.
    float snowReach = 0.7f;
    // Zero lets snow follow the ridge line down every flank; one makes it stop at an altitude.
    float snowByAltitude = 0;
    // Sunlight from the left when negative, from the right when positive.
    float sunSide = -1;
};

void paintMountains(QImage& image, const Mountains& mountains);

struct Fir {
    QPointF base;
    double height;
    double width;
    Color needles;
    float snowAmount;
    // How far the whole tree is mixed towards the haze of its stand, with distance.
    float hazeAmount;
};

// What a whole stand of firs shares: the snow on their branches and the air they are seen through.
struct FirPalette {
    Color snow;
    Color haze;
};

void paintFir(QPainter& painter, const Fir& fir, const FirPalette& palette, std::uint32_t seed);

struct PointLight {
    QPointF at;
    Color colour;
    double radius;
    double strength;
};

// Rough rock lit by a handful of point lights plus a little ambient light: relief comes from the
// slope of a noise height field, joints from the edges of a cell pattern.
struct RockStyle {
    std::uint32_t seed = 7;
    double scale = 60;
    Color base = hex(0x566274);
    Color ambient = hex(0x101418);
    double jointScale = 40;
    float jointDepth = 0.35f;
    std::vector<PointLight> lights;
};

Color rockAt(const RockStyle& style, int x, int y);

// Rippling lines of focused light, for water surfaces and the stones under them; 0..1.
float caustic(float x, float y, float scale, std::uint32_t seed);

// A layer of soft clouds from thresholded noise, brighter on their upper sides where the sky light
// falls, fading in and out at the top and bottom of its area.
struct Clouds {
    std::uint32_t seed = 3;
    QRect area;
    float fadeTop = 0;
    float fadeBottom = 0;
    double scaleX = 80;
    double scaleY = 30;
    float cover = 0.5f;
    float softness = 0.15f;
    Color lit = hex(0xffffff);
    Color shade = hex(0xa8b4c6);
    // Clouds thicken towards the bottom of their area by this much, for a sea of cloud.
    float thickening = 0.0f;
};

void paintClouds(QImage& image, const Clouds& clouds);

// A trail of bubbles scattered along a drift from where they start.
struct Bubbles {
    QPointF from;
    QPointF drift;
    int count;
    double size;
    Color colour;
    std::uint32_t seed;
};

void paintBubbles(QPainter& painter, const Bubbles& bubbles);

} // namespace paint
