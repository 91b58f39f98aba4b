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
struct Col {
    float r = 0;
    float g = 0;
    float b = 0;
};

inline Col operator+(Col a, Col b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Col operator-(Col a, Col b)
{
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Col operator*(Col a, float f)
{
    return {a.r * f, a.g * f, a.b * f};
}
inline Col operator*(Col a, Col b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

Col hex(std::uint32_t rgb);
Col lerp(Col a, Col b, float t);
QColor toQ(Col c, float alpha = 1.0f);
Col fromQ(QRgb c);
float clamp01(float v);
float smoothstep(float edge0, float edge1, float x);

// A splitmix generator: the standard library's distributions differ between implementations, and
// the pictures must come out byte for byte the same wherever the tool is built.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    double uniform();
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t m_state;
};

float hashUnit(int x, int y, std::uint32_t seed);
float valueNoise(float x, float y, std::uint32_t seed);
float fbm(float x, float y, int octaves, std::uint32_t seed);

// The two nearest feature points of a jittered grid: the gap between them draws mortar between
// cobbles and stones, and the cell id gives each stone its own tint.
struct Cells {
    float f1 = 0;
    float f2 = 0;
    std::uint32_t id = 0;
    float dx = 0;
    float dy = 0;
};
Cells cells(float x, float y, std::uint32_t seed);

double srgbToLinear(double c);
double linearToSrgb(double c);
double luminance(QRgb c);

// A black picture to paint a scene on.
QImage blank(int width, int height);
QImage makeLayer(int width, int height);
QImage maskOf(QSize size, const QPainterPath& path, int feather = 0);
void boxBlur(QImage& image, int radius);
void composite(QImage& target, const QImage& layer, double opacity = 1.0,
               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

using Shader = std::function<Col(int x, int y, Col under)>;
// Runs the shader where the mask has coverage and blends its result in by that coverage.
void shade(QImage& image, const QImage& mask, const Shader& shader);
void shadeAll(QImage& image, const Shader& shader);

void addGlow(QImage& image, QPointF centre, double rx, double ry, Col colour, double strength);
void addGrain(QImage& image, std::uint32_t seed, double amount);
void vignette(QImage& image, double strength, QPointF centre);

// Fills a shape with a vertical or along-a-line gradient in one call, the most common need.
void fillGradient(QPainter& painter, const QPainterPath& path, QPointF from, QPointF to, Col a,
                  Col b);

QImage toRgb888(const QImage& image);

} // namespace paint
