#pragma once

// Landscape and cave building blocks that several pictures share: skies, mountain ranges, fir
// trees, clouds and lit rock.

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace paint {

void paintSky(QImage& image, int top, int bottom, Color zenith, Color horizon, std::uint32_t seed,
              float cloudiness);

struct Peak {
    double x;
    double top;
    double slopeLeft;
    double slopeRight;
};

struct Range {
    std::uint32_t seed = 1;
    std::vector<Peak> peaks;
    double foot = 0;
    double craggy = 6;
    Color snowLit = hex(0xf4f6fa);
    Color snowShade = hex(0x9aaecb);
    Color rockLit = hex(0x7b7d86);
    Color rockShade = hex(0x3c4355);
    Color haze = hex(0xc8d6e6);
    float hazeAmount = 0;
    float mistAtFoot = 0.6f;
    // How far below the ridge the snow reaches, as a share of the mountain's height.
    float snowReach = 0.7f;
    // Sunlight from the left when negative, from the right when positive.
    float sunSide = -1;
    // Zero lets snow follow the ridge line down every flank; one makes it stop at an altitude.
    float snowByAltitude = 0;
    // Typical width of the spurs and gullies running down the flanks, in pixels.
    double spurWidth = 18;
    // Largest step of the broken, self-similar ridge detail, in pixels; zero keeps the flanks
    // as smooth as the peaks describe them.
    double fractal = 0;
};

void paintRange(QImage& image, const Range& range);

struct Fir {
    QPointF base;
    double height;
    double width;
    Color needles;
    Color snow;
    float snowAmount;
    // Mixes the whole tree towards this colour with distance.
    Color haze;
    float hazeAmount;
};

void paintFir(QPainter& painter, const Fir& fir, std::uint32_t seed);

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

// Soft clouds from thresholded noise, brighter on their upper sides where the sky light falls.
struct CloudStyle {
    std::uint32_t seed = 3;
    double scaleX = 80;
    double scaleY = 30;
    float cover = 0.5f;
    float softness = 0.15f;
    Color lit = hex(0xffffff);
    Color shade = hex(0xa8b4c6);
    float opacity = 1.0f;
    // Clouds thicken towards the bottom of their area by this much, for a sea of cloud.
    float thickening = 0.0f;
};

void paintClouds(QImage& image, const CloudStyle& style, const QRect& area, float fadeTop,
                 float fadeBottom);

} // namespace paint
