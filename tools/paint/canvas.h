#pragma once

// Painting helpers shared by every picture: a deterministic random source, smooth noise, colour
// arithmetic and a few image passes (blur, glow, grain) that QPainter does not offer by itself.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <functional>

namespace paint {

// A colour with float channels in sRGB space, 0..1, so shaders can mix and scale freely.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
};

constexpr Color operator+(Color a, Color b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
constexpr Color operator-(Color a, Color b)
{
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
constexpr Color operator*(Color a, float f)
{
    return {a.r * f, a.g * f, a.b * f};
}
constexpr Color operator*(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// A colour written as 0xRRGGBB, the way palettes are noted.
constexpr Color hex(std::uint32_t rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
}

Color lerp(Color a, Color b, float t);
QColor toQColor(Color c, float alpha = 1.0f);
// To and from 8-bit pixels, clamping each channel.
QRgb toQRgb(Color c);
Color fromQRgb(QRgb c);
float clamp01(float v);
float smoothstep(float edge0, float edge1, float x);

// A splitmix generator: the standard library's distributions differ between implementations, and
// the pictures must come out byte for byte the same wherever the tool is built.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    double uniform();
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t m_state;
};

// A repeatable value in 0..1 for each grid cell and seed.
float hashUnit(int x, int y, std::uint32_t seed);
// Smooth noise in 0..1 with detail at every scale: octaves of value noise, each half as strong.
float fbm(float x, float y, int octaves, std::uint32_t seed);

// The two nearest feature points of a jittered grid: the gap between their distances draws mortar
// between cobbles and stones, and the nearest point's id gives each stone its own tint.
struct CellNoise {
    float nearest = 0;
    float second = 0;
    std::uint32_t id = 0;
    // From the nearest point to the sampled one, which tells a stone's lit side from its shaded.
    float dx = 0;
    float dy = 0;
};
CellNoise cellNoise(float x, float y, std::uint32_t seed);

double srgbToLinear(double c);
double linearToSrgb(double c);
// The relative luminance of a pixel, 0 for black to 1 for white, as contrast ratios use it.
double luminance(QRgb c);

// A black picture to paint a scene on.
QImage blank(int width, int height);
// A transparent layer to draw a mask or an overlay on.
QImage makeLayer(int width, int height);
// The coverage of a path as a mask, its edge softened by a blur when feather is above zero.
QImage maskOf(QSize size, const QPainterPath& path, int feather = 0);
void boxBlur(QImage& image, int radius);
void composite(QImage& target, const QImage& layer, QPainter::CompositionMode mode);

using Shader = std::function<Color(int x, int y, Color under)>;
// Runs the shader where the mask has coverage and blends its result in by that coverage.
void shade(QImage& image, const QImage& mask, const Shader& shader);
void shadeAll(QImage& image, const Shader& shader);

void addGlow(QImage& image, QPointF centre, double rx, double ry, Color colour, double strength);
void addGrain(QImage& image, std::uint32_t seed, double amount);
void vignette(QImage& image, double strength, QPointF centre);

// Fills a shape with a gradient between two colours from one point to another.
void fillGradient(QPainter& painter, const QPainterPath& path, QPointF from, QPointF to, Color a,
                  Color b);

} // namespace paint
