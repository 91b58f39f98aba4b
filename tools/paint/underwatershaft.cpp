// The flooded shaft seen from below: stone walls run up to a square of daylight, and Yelva swims
// up towards it. Most of the picture carries text, so the water stays dark around it.

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "figure.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

// The shaft's walls run up to a square of daylight at the top right.
const QPointF kVanish(552, 60);
constexpr double kHalfWidth = 70;
constexpr double kHalfHeight = 50;
const QRectF kOpening(kVanish.x() - kHalfWidth, kVanish.y() - kHalfHeight, kHalfWidth * 2,
                      kHalfHeight * 2);
// Courses of stone between the swimmer and the opening; equal steps in depth crowd together in
// the picture as they recede, which is what makes the walls read as a deep shaft.
constexpr double kCourses = 26;

constexpr Color kWater = hex(0x020705);
constexpr Color kStone = hex(0x06110c);
constexpr Color kMortar = hex(0x010403);
constexpr Color kLightTint = hex(0x3c9868);

// She swims up towards the light, arms reaching over her head.
const Pose kSwimmingUp = {.joints = {.head = {546, 272},
                                     .neck = {545, 285},
                                     .shoulder = {{531, 291}, {559, 293}},
                                     .elbow = {{522, 262}, {572, 266}},
                                     .hand = {{528, 236}, {566, 240}},
                                     .hip = {{537, 345}, {554, 346}},
                                     .knee = {{531, 380}, {559, 374}},
                                     .foot = {{526, 416}, {566, 404}}},
                          .headRadius = 10,
                          .farSide = 1,
                          .toes = {0, 1}};

const Lighting kGreenDaylight = {.towardsLight = {0.1, -1},
                                 .level = 0.75f,
                                 .tint = hex(0xa8e0b8),
                                 .rim = hex(0xd8ffe0),
                                 .rimStrength = 0.8f};

const Bubbles kBubbles[] = {
    {{550, 255}, {8, -26}, 9, 2.2, hex(0xd8ffe8), 537},
    {{590, 330}, {6, -60}, 5, 1.8, hex(0xb8e8cc), 543},
    {{470, 400}, {-4, -90}, 5, 1.6, hex(0xb8e8cc), 547},
};

// How far a point lies from the texts that need dark water, from 0 on them to 1 well away.
// Grey and green texts need water that is nearly black, so the light fades out around them; the
// others stand out on any dark water.
class Openness {
public:
    explicit Openness(const Backdrop& texts)
    {
        for (const TextArea& area : texts.areas) {
            if (luminance(area.text.rgb()) < 0.5) {
                m_darkBoxes.push_back(area.box);
            }
        }
    }

    float operator()(double x, double y) const
    {
        double nearest = 1e9;
        for (const QRect& r : m_darkBoxes) {
            const double dx = std::max({r.left() - x, 0.0, x - r.right()});
            const double dy = std::max({r.top() - y, 0.0, y - r.bottom()});
            nearest = std::min(nearest, std::hypot(dx, dy));
        }
        return smoothstep(0.0f, 34.0f, float(nearest));
    }

private:
    std::vector<QRect> m_darkBoxes;
};

// A point of the walls, r being how many times farther out than the opening's rim it lies.
Color shaftWallAt(int x, int y, float open)
{
    const double dx = (x - kVanish.x()) / kHalfWidth;
    const double dy = (y - kVanish.y()) / kHalfHeight;
    const double r = std::max(std::abs(dx), std::abs(dy));
    const bool sideWall = std::abs(dx) > std::abs(dy);
    const double pxPerR = sideWall ? kHalfWidth : kHalfHeight;
    const double depth = kCourses * (1.0 - 1.0 / r);
    const int course = static_cast<int>(depth);
    const float inCourse = float(depth - course);
    // A joint is about a pixel and a half wide wherever it is, so it neither vanishes in the
    // distance nor swells into a gutter close by.
    const float courseJoint = clamp01(float(1.4 / (r * r / kCourses * pxPerR)));
    const double run = sideWall ? dy / r : dx / r;
    const int wall = sideWall ? (dx < 0 ? 0 : 1) : (dy < 0 ? 2 : 3);
    const double blockPos = (run + 1) * 2.5 + (course % 2) * 0.5 + wall * 0.37;
    const int block = static_cast<int>(std::floor(blockPos));
    const float inBlock = float(blockPos - block);
    const float blockJoint = clamp01(float(1.4 / (r * pxPerR / 2.5)));
    const float joint = std::min(
        {smoothstep(0.0f, courseJoint, inCourse), smoothstep(0.0f, courseJoint, 1 - inCourse),
         smoothstep(0.0f, blockJoint, inBlock), smoothstep(0.0f, blockJoint, 1 - inBlock)});
    const float tone = 0.7f + 0.6f * hashUnit(course * 7 + wall, block, 531);
    // Texture follows the wall rather than the screen, so it shrinks with distance too.
    const float u = float(run * 40.0);
    const float v = float(depth * 9.0);
    const float grit = 0.75f + 0.5f * fbm(u, v, 3, 533);
    // The lower edge of every course catches a little of the light from above.
    const float lip = smoothstep(0.55f, 0.95f, inCourse) * 0.25f;
    Color stone = kStone * (tone * grit * (1.0f + lip));
    stone = lerp(kMortar, stone, joint);
    const float wallLight = sideWall ? 0.9f : (dy < 0 ? 0.75f : 1.0f);
    stone = stone * wallLight;
    // Rippling light thrown down from the surface, strongest on the stones near the top.
    const float nearTop = float(std::exp(-(r - 1.0) * 1.1));
    const float ripples = caustic(u * 1.6f, v * 1.2f, 14.0f, 535);
    Color lit = stone + kLightTint * (ripples * nearTop * (0.05f + 0.2f * open));
    // Close to the opening the water itself glows, hiding the farthest courses in haze.
    const float haze = float(std::exp(-(r - 1.0) * 5.0));
    lit = lerp(lit, hex(0x7cd0a0), haze * (0.15f + 0.75f * open));
    // Shafts of light fan out from the opening and die away long before the texts.
    const double angle = std::atan2(dy * kHalfHeight, dx * kHalfWidth);
    const float streak = smoothstep(0.5f, 0.78f, fbm(float(angle * 7.0), 0.5f, 3, 537));
    const float reach = float(std::exp(-(r - 1.0) * 0.8));
    lit = lit + kLightTint * (streak * reach * (0.05f + 0.3f * open));
    // The rim of the opening melts into the light rather than cutting a dark frame round it.
    lit = lerp(lit, hex(0xa8e8c0), float(std::exp(-(r - 1.0) * 60.0)));
    // A soft green light scattered by the water around the swimmer.
    const double gx = (x - 545.0) / 70.0;
    const double gy = (y - 345.0) / 85.0;
    const float halo = float(std::exp(-(gx * gx + gy * gy)));
    lit = lit + hex(0x1e5a3c) * (halo * open * 0.6f);
    return lerp(kWater, lit, 0.85f + 0.15f * grit);
}

void paintWalls(QImage& image, const Openness& openness)
{
    shadeAll(image, [&](int x, int y, Color) {
        const double dx = (x - kVanish.x()) / kHalfWidth;
        const double dy = (y - kVanish.y()) / kHalfHeight;
        if (std::max(std::abs(dx), std::abs(dy)) < 1.0) {
            return Color{};
        }
        return shaftWallAt(x, y, openness(x, y));
    });
}

// The opening: bright water under the open sky, crossed by wavering caustic lines.
void paintOpening(QImage& image)
{
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient sky(kVanish, kHalfWidth * 1.2);
        sky.setColorAt(0, toQColor(hex(0xf0fff0)));
        sky.setColorAt(0.6, toQColor(hex(0xb8f0c8)));
        sky.setColorAt(1, toQColor(hex(0x6ac49a)));
        p.fillRect(kOpening, sky);
    }
    QImage mask = makeLayer(image.width(), image.height());
    QPainter m(&mask);
    m.fillRect(kOpening, Qt::white);
    m.end();
    shade(image, mask, [](int x, int y, Color under) {
        return under + hex(0xffffff) * (caustic(float(x), float(y), 40.0f, 535) * 0.3f);
    });
}

// Motes drifting in the water catch the light: brighter where the water is open, barely there
// over the texts.
void paintMotes(QImage& image, const Openness& openness)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Random rng(541);
    for (int i = 0; i < 420; ++i) {
        const double y = rng.between(0, 468);
        const double x = rng.between(0, 640);
        const double size = rng.between(0.4, 1.3);
        const float bright = float(rng.between(0.3, 1.0));
        const float alpha = bright * (0.1f + 0.5f * openness(x, y));
        p.setBrush(toQColor(hex(0x6ab88c), alpha));
        p.drawEllipse(QPointF(x, y), size, size);
    }
}

void paintYelva(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintFigure(p, kSwimmingUp, Outfit::Swimming, kGreenDaylight);
    for (const Bubbles& bubbles : kBubbles) {
        paintBubbles(p, bubbles);
    }
}

} // namespace

QImage paintUnderwaterShaft(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    const Openness openness(texts);
    paintWalls(image, openness);
    paintOpening(image);
    paintMotes(image, openness);
    paintYelva(image);
    // The water is painted dark enough under the texts already; the usual aim would darken it
    // further and flatten the scene.
    settleTexts(image, texts, 4.9);
    addGrain(image, 539, 0.03);
    return image;
}

} // namespace paint
