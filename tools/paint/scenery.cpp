/*
 * Paints layers of scenery straight into an image: a sky gradient with streaks of high cloud,
 * mountain ranges, banks of cloud, fir trees, lit and jointed rock, caustic lines and bubbles.
 * Each layer is drawn over what the image already holds. Mountains and clouds blend their colour
 * into the existing pixel by coverage or density, so scenes must call them from back to front. A
 * range is made in two stages: traceRidge gives a crest height for every column, then faceAt
 * shades each pixel below that crest from the ridge's slope, the spurs, the snow line and the
 * haze. All noise is drawn from seeds held in the style structs.
 */
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace paint {

// Only rows sky.top up to sky.bottom - 1 are marked white in the mask handed to shade with the
// colour function.
void paintSky(QImage& image, const Sky& sky)
{
    const QRect area(0, sky.top, image.width(), sky.bottom - sky.top);
    QImage mask = makeLayer(image.width(), image.height());
    {
        QPainter p(&mask);
        p.fillRect(area, Qt::white);
    }
    shade(image, mask, [&](int x, int y, Color) {
        // The power 1.6 keeps the zenith colour longer. Halfway down, t is 0.5^1.6, about 0.33, so
        // the horizon colour takes over mostly near the bottom.
        const float t = std::pow(clamp01(float(y - sky.top) / float(sky.bottom - sky.top)), 1.6f);
        Color c = lerp(sky.zenith, sky.horizon, t);
        // Thin streaks of high cloud, stretched sideways, lighten the sky a little.
        const float streak = fbm(x / 140.0f, y / 18.0f, 4, sky.seed);
        // Streak noise starts to count above 0.5 and counts fully from 0.85. The sky is then
        // pulled towards a colour halfway between the horizon and white, by up to the cloudiness.
        const float amount = smoothstep(0.5f, 0.85f, streak) * sky.cloudiness;
        c = lerp(c, lerp(sky.horizon, Color{1, 1, 1}, 0.5f), amount);
        return c;
    });
}

namespace {

// Midpoint displacement: each halving of the spacing adds a smaller random step, which gives a
// ridge the notches, shoulders and sub-peaks that real crests show at every scale.
std::vector<double> brokenRidge(int samples, double amplitude, std::uint32_t seed)
{
    // Rounds the sample count up to a power of two. For example, 253 samples (a width of 245 plus
    // 8) give a span of 256 and 257 heights; the two end heights stay 0.
    int span = 1;
    while (span < samples) {
        span *= 2;
    }
    std::vector<double> h(static_cast<std::size_t>(span) + 1, 0.0);
    Random rng(seed);
    double step = amplitude;
    // Each pass fills the midpoints between already known heights, and the last pass, with stride
    // 2, fills the odd indices. The step shrinks by 0.7 per level, so after 8 levels it is about
    // 0.08 of the amplitude.
    for (int stride = span; stride > 1; stride /= 2) {
        for (int i = stride / 2; i < span; i += stride) {
            const std::size_t at = static_cast<std::size_t>(i);
            const std::size_t half = static_cast<std::size_t>(stride / 2);
            h[at] = (h[at - half] + h[at + half]) * 0.5 + rng.between(-step, step);
        }
        step *= 0.7;
    }
    return h;
}

// The crest line, one height for every column of the picture and four more on either side.
struct Ridge {
    std::vector<double> heights;
    double highest = 0;

    // Shifts x by 4 so that column -4 maps to index 0, then interpolates linearly. Positions
    // beyond either end take the end height; for example, x 10.3 gives index 14 and 15, weighted
    // 0.7 and 0.3.
    double at(double x) const
    {
        const double clamped = std::clamp(x + 4, 0.0, double(heights.size() - 1));
        const std::size_t i = static_cast<std::size_t>(clamped);
        const std::size_t j = std::min(i + 1, heights.size() - 1);
        const double t = clamped - double(i);
        return heights[i] * (1 - t) + heights[j] * t;
    }
};

Ridge traceRidge(const Mountains& mountains, int width)
{
    // Smaller y is higher on screen, so highest starts at the foot and is lowered by std::min; it
    // stays at the foot when no crest rises above it.
    Ridge ridge{std::vector<double>(static_cast<std::size_t>(width) + 8), mountains.foot};
    const std::vector<double> broken =
        mountains.fractal > 0 ? brokenRidge(width + 8, mountains.fractal, mountains.seed + 41)
                              : std::vector<double>(static_cast<std::size_t>(width) + 8, 0.0);
    for (int i = 0; i < width + 8; ++i) {
        const double x = i - 4;
        // Columns far from every peak start 1000 px below the foot, so with no peaks nearby the
        // crest falls out of the picture.
        double y = mountains.foot + 1000;
        double belowSummit = 1000;
        for (const Peak& peak : mountains.peaks) {
            // Each peak is a cone with its own left and right slope, and the lowest y, that is the
            // highest point, wins. A peak at x 100 with top 50 and right slope 0.8 reaches y 58 at
            // x 110.
            const double slope = x < peak.x ? peak.slopeLeft : peak.slopeRight;
            const double flank = peak.top + std::abs(x - peak.x) * slope;
            y = std::min(y, flank);
            belowSummit = std::min(belowSummit, std::abs(x - peak.x));
        }
        // The broken detail fades in away from each summit, so the tops keep a clear point.
        y += broken[static_cast<std::size_t>(i)] *
             (0.25 + 0.75 * smoothstep(0.0f, 14.0f, static_cast<float>(belowSummit)));
        // Crags grow with distance below the summits, so the tops stay crisp points.
        const float fx = static_cast<float>(x);
        // Two layers of noise, each centred by subtracting 0.5: a broad swell at a scale of 22 px
        // and a fine jitter at 6 px weighted 0.3 as much, both scaled by craggy.
        y += (fbm(fx / 22.0f, 3.1f, 4, mountains.seed) - 0.5) * mountains.craggy * 2 +
             (fbm(fx / 6.0f, 7.7f, 3, mountains.seed + 5) - 0.5) * mountains.craggy * 0.6;
        ridge.heights[static_cast<std::size_t>(i)] = y;
        ridge.highest = std::min(ridge.highest, y);
    }
    return ridge;
}

// A point on the range's face, depth pixels below the ridge above it, for a range height pixels
// tall: sunlit or shaded by the flank and spur it lies on, snowy or bare, hazed by distance.
Color faceAt(const Mountains& mountains, const Ridge& ridge, double height, int x, int y,
             double depth)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // rel is 0 on the crest and reaches 1 where the depth equals the range's full height.
    const float rel = static_cast<float>(depth / height);
    // The ridge's slope, sampled a little off to the side as we go down, decides which
    // face a pixel belongs to, so each summit sends a lit and a shaded flank downwards.
    const double wander =
        (fbm(fx / 35.0f, fy / 35.0f, 3, mountains.seed + 11) - 0.5) * std::min(depth, 50.0) * 1.2;
    // A central difference over 6 px; a positive slope means the crest descends to the right. The
    // wander offset grows with depth up to 50 px, so the boundary between faces bends as it runs
    // downwards.
    const double slope = (ridge.at(x + wander + 3) - ridge.at(x + wander - 3)) / 6.0;
    // Spurs: ridged noise stretched down the fall line, its sides lit or shaded in turn.
    auto spur = [&](float px) {
        const float warp = fbm(px / 60.0f, fy / 60.0f, 2, mountains.seed + 13) * 2.0f;
        const float n = fbm(px / float(mountains.spurWidth) + warp,
                            fy / float(mountains.spurWidth * 3), 4, mountains.seed + 17);
        return 1.0f - std::abs(2.0f * n - 1.0f);
    };
    const float crest = spur(fx);
    const float spurSlope = (spur(fx + 1.5f) - spur(fx - 1.5f)) / 3.0f;
    // Spurs count only 40% right under the crest and fully from rel 0.4 down, so the crest's own
    // slope decides the light near the top.
    const float spurWeight = 0.4f + 0.6f * smoothstep(0.0f, 0.4f, rel);
    // sunSide flips the sign. With sunSide 1, faces whose crest descends to the right are lit,
    // which puts the sun on the right.
    const float facing =
        static_cast<float>(slope * mountains.sunSide) * 1.6f -
        spurSlope * mountains.sunSide * float(mountains.spurWidth) * 0.9f * spurWeight;
    // Facing values from -0.22 to 0.22 ramp from full shade to full light.
    float lit = smoothstep(-0.22f, 0.22f, facing);
    // Gullies between spurs sit in their own shade.
    lit *= 0.7f + 0.3f * smoothstep(0.1f, 0.6f, crest);

    const float detail = fbm(fx / 4.0f, fy / 9.0f, 3, mountains.seed + 31);
    const float snowLine =
        mountains.snowReach + (fbm(fx / 30.0f, fy / 20.0f, 3, mountains.seed + 33) - 0.5f) * 0.35f;
    const float altitude = static_cast<float>((y - ridge.highest) / height);
    // snowByAltitude blends the depth below the local crest with the height below the range's
    // highest point: 0 makes snow follow the crest, 1 gives a level snow line. For example, 0.6
    // with rel 0.3 and altitude 0.5 gives 0.42.
    const float snowRel = rel + (altitude - rel) * mountains.snowByAltitude;
    // Full snow lies above snowLine - 0.15, and none is left past snowLine + 0.05.
    float snow = 1.0f - smoothstep(snowLine - 0.15f, snowLine + 0.05f, snowRel);
    // Wind strips the snow off the crests of spurs, baring dark rock in broken bands.
    const float bare =
        smoothstep(0.8f, 0.93f, crest + (detail - 0.5f) * 0.35f) * smoothstep(0.04f, 0.25f, rel);
    snow *= 1.0f - bare * 0.85f;
    const Color rock =
        lerp(mountains.colors.rockShade, mountains.colors.rockLit, lit) * (0.85f + 0.3f * detail);
    const Color snowy =
        lerp(mountains.colors.snowShade, mountains.colors.snowLit, lit) * (0.96f + 0.06f * detail);
    Color c = lerp(rock, snowy, snow);
    // Mist rises from 0 at 45% of the height above the foot to mistAtFoot at the foot. It adds to
    // hazeAmount, and the sum is clamped to 1.
    const float mist =
        mountains.mistAtFoot * smoothstep(static_cast<float>(mountains.foot - height * 0.45),
                                          static_cast<float>(mountains.foot), fy);
    return lerp(c, mountains.haze, clamp01(mountains.hazeAmount + mist));
}

} // namespace

void paintMountains(QImage& image, const Mountains& mountains)
{
    const int w = image.width();
    const Ridge ridge = traceRidge(mountains, w);
    // At least 1, so faceAt never divides by zero when no crest rises above the foot.
    const double height = std::max(1.0, mountains.foot - ridge.highest);
    // Rows run from one above the highest crest to 40 below the foot, clipped to the image.
    const int yStart = std::max(0, static_cast<int>(ridge.highest) - 1);
    const int yEnd = std::min(image.height() - 1, static_cast<int>(mountains.foot + 40));
    for (int y = yStart; y <= yEnd; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double r = ridge.at(x);
            // Antialiases the crest. With the crest at 30.2, row 30 gets coverage 0.3 and row 31
            // gets 1; rows above it are skipped.
            const double coverage = std::clamp(y - r + 0.5, 0.0, 1.0);
            if (coverage <= 0) {
                continue;
            }
            const Color c = faceAt(mountains, ridge, height, x, y, y - r);
            const Color under = fromQRgb(line[x]);
            line[x] = toQRgb(lerp(under, c, static_cast<float>(coverage)));
        }
    }
}

void paintFir(QPainter& painter, const Fir& fir, const FirPalette& palette, std::uint32_t seed)
{
    // Every jitter below comes from this seed, so one seed always gives the same tree shape for
    // the same inputs.
    Random rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    auto hazed = [&](Color c) { return lerp(c, palette.haze, fir.hazeAmount); };
    const double h = fir.height;
    // The trunk is 8% of the width, at least 1 px, and 12% of the height, standing on the base
    // point.
    const double trunkW = std::max(1.0, fir.width * 0.08);
    painter.setBrush(toQColor(hazed(hex(0x3a2a20))));
    painter.drawRect(QRectF(fir.base.x() - trunkW / 2, fir.base.y() - h * 0.12, trunkW, h * 0.12));

    // One tier per 9 px of height, from 3 to 8 tiers; a height of 45 gives 5.
    const int tiers = std::clamp(static_cast<int>(h / 9), 3, 8);
    for (int i = 0; i < tiers; ++i) {
        // Tiers from the bottom up, each narrower, drooping at the tips like loaded branches.
        const double t = double(i) / tiers;
        const double bottom = fir.base.y() - h * (0.08 + 0.82 * t);
        const double top = fir.base.y() - h * (0.08 + 0.82 * t) - h * (0.32 - 0.1 * t) - h * 0.05;
        const double half = fir.width / 2 * (1.0 - t * 0.85) * rng.between(0.9, 1.08);
        const double cx = fir.base.x() + rng.between(-0.03, 0.03) * fir.width;
        QPainterPath tier;
        // The top tier runs up to the full height, which gives the tree its tip.
        tier.moveTo(cx, i == tiers - 1 ? fir.base.y() - h : top);
        tier.quadTo(cx - half * 0.45, bottom - (bottom - top) * 0.45, cx - half, bottom + h * 0.02);
        const int teeth = 5;
        for (int k = 1; k <= teeth; ++k) {
            const double px = cx - half + 2 * half * k / teeth;
            const double dip = (k % 2 ? -1 : 1) * h * 0.015 + rng.between(-0.01, 0.01) * h;
            // Subtracting a negative term moves the teeth down, so the tips droop by up to 2% of
            // the height at the tier's edges.
            tier.lineTo(px, bottom + dip - std::abs(px - cx) / half * h * -0.02);
        }
        tier.quadTo(cx + half * 0.45, bottom - (bottom - top) * 0.45, cx,
                    i == tiers - 1 ? fir.base.y() - h : top);
        tier.closeSubpath();
        // The needles run from light at the upper left, at 1.35 times the colour, to dark at the
        // lower right, at 0.55 times.
        QLinearGradient gradient(cx - half, top, cx + half, bottom);
        gradient.setColorAt(0.0, toQColor(hazed(fir.needles * 1.35f)));
        gradient.setColorAt(0.5, toQColor(hazed(fir.needles)));
        gradient.setColorAt(1.0, toQColor(hazed(fir.needles * 0.55f)));
        painter.fillPath(tier, gradient);

        if (fir.snowAmount > 0) {
            // Snow rests on the upper, sunlit side of each tier.
            QPainterPath snow;
            const double sTop = i == tiers - 1 ? fir.base.y() - h : top;
            snow.moveTo(cx, sTop);
            snow.quadTo(cx - half * 0.5, bottom - (bottom - top) * 0.5, cx - half * 0.95,
                        bottom - h * 0.005);
            snow.quadTo(cx - half * 0.4,
                        bottom - (bottom - top) * (0.35 + 0.3 * (1 - fir.snowAmount)),
                        cx + half * 0.25 * fir.snowAmount, sTop + (bottom - sTop) * 0.55);
            snow.quadTo(cx + half * 0.1, sTop + (bottom - sTop) * 0.3, cx, sTop);
            QLinearGradient snowGradient(cx - half, sTop, cx + half * 0.3, bottom);
            snowGradient.setColorAt(0.0, toQColor(hazed(palette.snow)));
            snowGradient.setColorAt(1.0, toQColor(hazed(palette.snow * 0.8f)));
            painter.fillPath(snow, snowGradient);
        }
    }
    // Undoes the save at the start, so the caller's pen, brush and hints come back unchanged.
    painter.restore();
}

Color rockAt(const RockStyle& style, int x, int y)
{
    const float s = static_cast<float>(style.scale);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    auto height = [&](float px, float py) { return fbm(px / s, py / s, 5, style.seed); };
    const float h = height(fx, fy);
    // Finite differences of the height field over 3 px give the slope, which becomes a surface
    // normal for the lighting below.
    const float gx = (height(fx + 1.5f, fy) - height(fx - 1.5f, fy)) * s * 0.6f;
    const float gy = (height(fx, fy + 1.5f) - height(fx, fy - 1.5f)) * s * 0.6f;
    const float nz = 1.0f / std::sqrt(1 + gx * gx + gy * gy);
    const float nx = -gx * nz;
    const float ny = -gy * nz;

    // Warped and flattened cells read as bedded, fractured rock rather than as a tiled grid.
    const float warpX = fbm(fx / 40.0f, fy / 40.0f, 3, style.seed + 5) * 1.6f;
    const float warpY = fbm(fx / 40.0f + 7.0f, fy / 40.0f, 3, style.seed + 6) * 1.6f;
    const CellNoise joint = cellNoise(fx / float(style.jointScale) + warpX,
                                      fy / float(style.jointScale * 0.5) + warpY, style.seed + 3);
    // The gap between the nearest and second nearest cell distance is near 0 on a boundary. The
    // crack darkens by jointDepth where this gap is under 0.05.
    const float edge = joint.second - joint.nearest;
    const float crack = 1.0f - style.jointDepth * (1.0f - smoothstep(0.0f, 0.05f, edge));
    // Each cell gets its own brightness from 0.85 to 1.15, taken from the low byte of its id.
    const float tint = 0.85f + 0.3f * float(joint.id & 0xff) / 255.0f;

    Color albedo = style.base * (tint * (0.75f + 0.5f * h));
    Color light = style.ambient;
    for (const PointLight& l : style.lights) {
        const float dx = static_cast<float>(l.at.x()) - fx;
        const float dy = static_cast<float>(l.at.y()) - fy;
        const float dist = std::sqrt(dx * dx + dy * dy);
        const float reach = static_cast<float>(l.radius);
        // A Gaussian falloff: at a distance equal to the radius, the light drops to e^-1, about
        // 0.37.
        const float fall = std::exp(-(dist * dist) / (reach * reach));
        // Lights sit in front of the rock, so the surface also faces them a little.
        const float lx = dx / (dist + reach * 0.3f);
        const float ly = dy / (dist + reach * 0.3f);
        const float lz = 0.6f;
        const float ndotl =
            std::max(0.0f, nx * lx + ny * ly + nz * lz) / std::sqrt(lx * lx + ly * ly + lz * lz);
        // Even a surface facing away keeps 0.25 of the light, so lit areas never turn fully flat.
        light =
            light + l.colour * (fall * static_cast<float>(l.strength) * (0.25f + 0.95f * ndotl));
    }
    return albedo * light * crack;
}

void paintClouds(QImage& image, const Clouds& clouds)
{
    const QRect& area = clouds.area;
    // Only the part of the area inside the image is visited; the fades still use the full area's
    // edges.
    const QRect reach = area.intersected(image.rect());
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float fy = static_cast<float>(y);
        const float fade =
            smoothstep(float(area.top()), float(area.top()) + clouds.fadeTop, fy) *
            (1.0f - smoothstep(float(area.bottom()) - clouds.fadeBottom, float(area.bottom()), fy));
        for (int x = reach.left(); x <= reach.right(); ++x) {
            const float fx = static_cast<float>(x);
            auto density = [&](float px, float py) {
                const float n =
                    fbm(px / float(clouds.scaleX), py / float(clouds.scaleY), 5, clouds.seed);
                const float depth = clamp01((py - float(area.top())) / float(area.height()));
                // The cover grows with depth. With cover 0.55 and thickening 0.5, it is 0.3 at the
                // top and 0.8 at the bottom.
                const float cover = clouds.cover + clouds.thickening * (depth - 0.5f);
                return smoothstep(1.0f - cover - clouds.softness, 1.0f - cover + clouds.softness,
                                  n);
            };
            const float d = density(fx, fy) * fade;
            // Nearly empty pixels are skipped, which saves the two extra density samples.
            if (d <= 0.001f) {
                continue;
            }
            // Where the cloud thins out above, the pixel is on a sunlit top.
            const float above = density(fx - 2, fy - 4) * fade;
            const float further = density(fx - 4, fy - 9) * fade;
            const float lit = clamp01(0.5f + (d - above) * 1.4f + (d - further) * 0.8f);
            const Color c = lerp(clouds.shade, clouds.lit, lit);
            const Color under = fromQRgb(line[x]);
            const Color out = lerp(under, c, d);
            line[x] = toQRgb(out);
        }
    }
}

float caustic(float x, float y, float scale, std::uint32_t seed)
{
    // Bright lines where two drifting noise fields cross their middle value, like light focused
    // by the moving surface.
    const float a = fbm(x / scale, y / scale, 3, seed);
    const float b = fbm(x / (scale * 0.6f) + 3.0f, y / (scale * 0.6f), 3, seed + 1);
    // Close to 1 only where the noise lies within 0.035 of 0.5, which turns each field into thin
    // lines.
    const float la = 1.0f - smoothstep(0.0f, 0.035f, std::abs(a - 0.5f));
    const float lb = 1.0f - smoothstep(0.0f, 0.03f, std::abs(b - 0.5f));
    // The second field is weighted 0.7, and where lines cross the sum is clamped to 1.
    return clamp01(la + lb * 0.7f);
}

void paintBubbles(QPainter& painter, const Bubbles& bubbles)
{
    Random rng(bubbles.seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < bubbles.count; ++i) {
        const double t = rng.uniform();
        const double dy = rng.between(-4, 4);
        const double dx = rng.between(-6, 6);
        // t places each bubble along the drift from its start; the jitter spreads bubbles up to 6
        // px sideways and 4 px vertically.
        const QPointF at = bubbles.from + bubbles.drift * t + QPointF(dx, dy);
        const double r = bubbles.size * (0.5 + rng.uniform());
        // The bright centre is set up and to the left of the middle, and the rim fades to
        // transparent.
        QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r);
        g.setColorAt(0, toQColor(bubbles.colour, 0.9f));
        g.setColorAt(0.7, toQColor(bubbles.colour * 0.6f, 0.35f));
        g.setColorAt(1, toQColor(bubbles.colour, 0.0f));
        painter.setBrush(g);
        painter.drawEllipse(at, r, r);
    }
}

} // namespace paint
