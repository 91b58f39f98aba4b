/*
 * Implements the shared paint helpers. Colours are floats for arithmetic and become 8-bit Qt
 * pixels only when written back, where toQRgb clamps them. A splitmix generator and an integer
 * cell hash give repeatable randomness, which feeds value noise, its octave sum fbm, and jittered
 * cell noise. The pixel passes read each pixel into a Color, change it and write it back; shadeAll
 * is shade with a fully opaque mask, and grain and vignette are built on it. maskOf draws a path's
 * coverage into an alpha layer and can soften it with boxBlur, which works on premultiplied float
 * copies of the pixels.
 */
#include "canvas.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <vector>

namespace paint {

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

float smoothstep(float edge0, float edge1, float x)
{
    // t is clamped, so x outside the edges gives exactly 0 or 1; the cubic has zero slope at both
    // ends, and x halfway gives t = 0.5 and a result of 0.25 * 2 = 0.5.
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

Color lerp(Color a, Color b, float t)
{
    return a + (b - a) * t;
}

QColor toQColor(Color c, float alpha)
{
    return QColor::fromRgbF(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(alpha));
}

QRgb toQRgb(Color c)
{
    // lround rounds halves away from zero, so 0.5 becomes 127.5 and then 128.
    auto channel = [](float v) { return static_cast<int>(std::lround(clamp01(v) * 255)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

Color fromQRgb(QRgb c)
{
    return {static_cast<float>(qRed(c)) / 255.0f, static_cast<float>(qGreen(c)) / 255.0f,
            static_cast<float>(qBlue(c)) / 255.0f};
}

std::uint64_t Random::next()
{
    // The state moves on by a fixed odd step on each call and the result is mixed by
    // xor-shift-multiply rounds, so equal seeds always give equal sequences.
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Random::uniform()
{
    // Keeping the top 53 bits and scaling by 2^-53 gives a double in [0, 1), never 1, with every
    // value exact.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

namespace {

std::uint32_t mixBits(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

std::uint32_t hashCell(int x, int y, std::uint32_t seed)
{
    // Each input has its own multiplier before the xor, so swapping x and y gives a different
    // hash; negative coordinates wrap through the unsigned cast.
    return mixBits(static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                   static_cast<std::uint32_t>(y) * 0xd8163841U ^ seed * 0xcb1ab31fU);
}

} // namespace

float hashUnit(int x, int y, std::uint32_t seed)
{
    // The low 24 bits divided by 2^24 - 1 reach both 0 and 1, and 24 bits fit a float's mantissa
    // exactly.
    return static_cast<float>(hashCell(x, y, seed) & 0xffffff) / 16777215.0f;
}

namespace {

float valueNoise(float x, float y, std::uint32_t seed)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // floor comes before the cast so negative inputs land in the lower cell: x = -0.3 gives ix =
    // -1 and tx = 0.7, not 0 and -0.3.
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    float tx = x - fx;
    float ty = y - fy;
    // The eased fraction makes the slope of the blend zero at cell edges, so no crease shows along
    // grid lines.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = hashUnit(ix, iy, seed);
    const float b = hashUnit(ix + 1, iy, seed);
    const float c = hashUnit(ix, iy + 1, seed);
    const float d = hashUnit(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values, so the result stays within 0..1.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

} // namespace

float fbm(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        // A different seed per octave keeps the octaves from repeating one another.
        sum += weight * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        total += weight;
        // Rotating each octave a little hides the grid that plain value noise would show.
        const float nx = x * 1.6f - y * 1.2f;
        // The matrix rows have length 2, since 1.6² + 1.2² = 4, so each octave also doubles the
        // frequency.
        const float ny = x * 1.2f + y * 1.6f;
        x = nx + 17.3f;
        y = ny - 9.1f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights keeps the result in 0..1: three octaves sum to 0.5 + 0.25 +
    // 0.125 = 0.875.
    return sum / total;
}

CellNoise cellNoise(float x, float y, std::uint32_t seed)
{
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    CellNoise best;
    // Large sentinels let the first candidate replace both distances.
    best.nearest = 1e9f;
    best.second = 1e9f;
    // Searches the sample's cell and its eight neighbours.
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const std::uint32_t h = hashCell(cx + i, cy + j, seed);
            // The low 16 bits place x and the high 16 bits place y, each within 0.15..0.85 of the
            // cell, so points in side-by-side cells are at least 0.3 apart along that axis.
            const float px =
                static_cast<float>(cx + i) + 0.15f + 0.7f * float(h & 0xffff) / 65535.0f;
            const float py = static_cast<float>(cy + j) + 0.15f + 0.7f * float(h >> 16) / 65535.0f;
            const float dx = x - px;
            const float dy = y - py;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < best.nearest) {
                // The old nearest drops to second, so second always holds the runner-up.
                best.second = best.nearest;
                best.nearest = d;
                best.id = h;
                best.dx = dx;
                best.dy = dy;
            } else if (d < best.second) {
                best.second = d;
            }
        }
    }
    return best;
}

double srgbToLinear(double c)
{
    // The sRGB transfer curve, with a linear part near black.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

double luminance(QRgb c)
{
    // The weights apply to linear values, so each byte is converted first.
    return 0.2126 * srgbToLinear(qRed(c) / 255.0) + 0.7152 * srgbToLinear(qGreen(c) / 255.0) +
           0.0722 * srgbToLinear(qBlue(c) / 255.0);
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QImage makeLayer(int width, int height)
{
    // Premultiplied with a transparent fill, so alpha alone carries coverage.
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

QImage maskOf(QSize size, const QPainterPath& path, int feather)
{
    QImage mask = makeLayer(size.width(), size.height());
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    // Antialiasing leaves partial alpha on the edges, which shade uses as partial coverage.
    painter.fillPath(path, Qt::white);
    // The painter is ended before boxBlur reassigns the image it paints on.
    painter.end();
    if (feather > 0) {
        boxBlur(mask, feather);
    }
    return mask;
}

namespace {

// One pass of a running-sum box blur along rows; the image is transposed between passes.
void blurRows(std::vector<float>& data, int width, int height, int radius)
{
    // Results go to a separate row because the sums still read the unblurred line.
    std::vector<float> row(static_cast<std::size_t>(width) * 4);
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        float* line = &data[static_cast<std::size_t>(y) * width * 4];
        for (int ch = 0; ch < 4; ++ch) {
            float sum = 0;
            // The first window is clamped, so edge pixels repeat: with radius 2, x = 0 sums
            // line[0] three times plus line[1] and line[2].
            for (int i = -radius; i <= radius; ++i) {
                sum += line[std::clamp(i, 0, width - 1) * 4 + ch];
            }
            for (int x = 0; x < width; ++x) {
                row[static_cast<std::size_t>(x) * 4 + ch] = sum * scale;
                // The window slides by adding the pixel entering and removing the one leaving,
                // with both indices clamped to the edges.
                sum += line[std::min(x + radius + 1, width - 1) * 4 + ch];
                sum -= line[std::max(x - radius, 0) * 4 + ch];
            }
        }
        std::copy(row.begin(), row.end(), line);
    }
}

std::vector<float> transposed(const std::vector<float>& data, int width, int height)
{
    std::vector<float> out(data.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int ch = 0; ch < 4; ++ch) {
                // The output is height wide, so rows become columns, and blurRows called with
                // swapped sizes blurs the original columns.
                out[(static_cast<std::size_t>(x) * height + y) * 4 + ch] =
                    data[(static_cast<std::size_t>(y) * width + x) * 4 + ch];
            }
        }
    }
    return out;
}

} // namespace

void boxBlur(QImage& image, int radius)
{
    if (radius <= 0) {
        return;
    }
    // In premultiplied form, transparent pixels weigh nothing in the average, so their colour does
    // not bleed.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<float> data(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* p = &data[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = float(qRed(line[x]));
            p[1] = float(qGreen(line[x]));
            p[2] = float(qBlue(line[x]));
            p[3] = float(qAlpha(line[x]));
        }
    }
    // Three box passes approach a Gaussian closely enough for soft shadows and glows.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        blurRows(data, w, h, passRadius);
    }
    data = transposed(data, w, h);
    for (int pass = 0; pass < 3; ++pass) {
        blurRows(data, h, w, passRadius);
    }
    data = transposed(data, h, w);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float* p = &data[(static_cast<std::size_t>(y) * w + x) * 4];
            // Premultiplied channels cannot exceed alpha, so colour is clamped to a rather than
            // 255.
            const int a = std::clamp(static_cast<int>(std::lround(p[3])), 0, 255);
            auto channel = [a](float v) {
                return std::clamp(static_cast<int>(std::lround(v)), 0, a);
            };
            line[x] = qRgba(channel(p[0]), channel(p[1]), channel(p[2]), a);
        }
    }
}

void composite(QImage& target, const QImage& layer, QPainter::CompositionMode mode)
{
    QPainter painter(&target);
    painter.setCompositionMode(mode);
    // The layer is drawn whole at the origin under the chosen mode.
    painter.drawImage(0, 0, layer);
}

void shade(QImage& image, const QImage& mask, const Shader& shader)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the mask's alpha is read; where it is zero the shader is never called.
            const int a = qAlpha(coverage[x]);
            if (a == 0) {
                continue;
            }
            const Color under = fromQRgb(line[x]);
            // Coverage sets the blend, so alpha 128 lands about halfway between the old pixel and
            // the shader's colour.
            const Color over = lerp(under, shader(x, y, under), static_cast<float>(a) / 255.0f);
            line[x] = toQRgb(over);
        }
    }
}

void shadeAll(QImage& image, const Shader& shader)
{
    QImage full = makeLayer(image.width(), image.height());
    // Full alpha everywhere means every pixel takes the shader's result unblended.
    full.fill(Qt::white);
    shade(image, full, shader);
}

void addGlow(QImage& image, QPointF centre, double rx, double ry, Color colour, double strength)
{
    // The loop is limited to three radii, where the falloff is e^-9, about 0.0001.
    const int x0 = std::max(0, static_cast<int>(centre.x() - rx * 3));
    const int x1 = std::min(image.width() - 1, static_cast<int>(centre.x() + rx * 3));
    const int y0 = std::max(0, static_cast<int>(centre.y() - ry * 3));
    const int y1 = std::min(image.height() - 1, static_cast<int>(centre.y() + ry * 3));
    for (int y = y0; y <= y1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x - centre.x()) / rx;
            const double dy = (y - centre.y()) / ry;
            // Gaussian falloff: at one radius from the centre, k is strength times e^-1, about
            // 0.37 × strength.
            const float k = static_cast<float>(strength * std::exp(-(dx * dx + dy * dy)));
            // Screen blending brightens without ever clipping hard into flat white.
            const Color under = fromQRgb(line[x]);
            const Color add = colour * k;
            const Color out{1 - (1 - under.r) * (1 - clamp01(add.r)),
                            1 - (1 - under.g) * (1 - clamp01(add.g)),
                            1 - (1 - under.b) * (1 - clamp01(add.b))};
            line[x] = toQRgb(out);
        }
    }
}

void addGrain(QImage& image, std::uint32_t seed, double amount)
{
    shadeAll(image, [&](int x, int y, Color under) {
        // Grain scaled by brightness keeps the deep shadows clean and calm.
        const float lum = 0.3f * under.r + 0.6f * under.g + 0.1f * under.b;
        // The noise is centred on zero, and its span runs from 0.3 × amount on black to 1.3 ×
        // amount on white; the same seed always gives the same grain.
        const float n = (hashUnit(x, y, seed) - 0.5f) * static_cast<float>(amount) * (0.3f + lum);
        return under + Color{n, n, n};
    });
}

void vignette(QImage& image, double strength, QPointF centre)
{
    // Half the diagonal, so a corner of a centred vignette is at d = 1.
    const double diag = std::hypot(image.width(), image.height()) * 0.5;
    shadeAll(image, [&](int x, int y, Color under) {
        const double d = std::hypot(x - centre.x(), y - centre.y()) / diag;
        // At d = 1 the factor is 1 - strength; farther out it can go below zero, and toQRgb then
        // clamps to black.
        return under * static_cast<float>(1.0 - strength * d * d);
    });
}

void fillGradient(QPainter& painter, const QPainterPath& path, QPointF from, QPointF to, Color a,
                  Color b)
{
    // The gradient runs in painter coordinates; past either end Qt's default pad spread holds the
    // end colour.
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, toQColor(a));
    gradient.setColorAt(1, toQColor(b));
    painter.fillPath(path, gradient);
}

} // namespace paint
