// The cobbled lane seen from straight above: a snowy garden wall on one side, a brick house on
// the other, and Yelva walking between them.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "canvas.h"
#include "figure.h"
#include "scenes.h"

namespace paint {

namespace {

// The lane is seen looking straight down, so every vertical edge points at the spot right below
// the eye. A wall's foot is its top line shrunk towards that spot; heights follow from the ratio.
struct LaneView {
    QPointF nadir{330, 310};
    QPointF along;
    QPointF up;
    double wallTop = 0;
    double wallFoot = 0;
    double houseTop = 0;
    double houseFoot = 0;

    LaneView()
    {
        const double a = std::atan(-0.07);
        along = QPointF(std::cos(a), std::sin(a));
        up = QPointF(along.y(), -along.x());
        wallTop = QPointF::dotProduct(QPointF(330, 77) - nadir, up);
        wallFoot = wallTop * 0.6;
        houseTop = QPointF::dotProduct(QPointF(330, 397) - nadir, up);
        houseFoot = houseTop * 0.45;
    }

    double distance(QPointF p) const { return QPointF::dotProduct(p - nadir, up); }
    double position(QPointF p) const { return QPointF::dotProduct(p - nadir, along); }

    // Everything between two distances from the nadir, along the whole lane.
    QPainterPath band(double from, double to) const
    {
        QPainterPath path;
        path.moveTo(nadir + up * from - along * 2000);
        path.lineTo(nadir + up * from + along * 2000);
        path.lineTo(nadir + up * to + along * 2000);
        path.lineTo(nadir + up * to - along * 2000);
        path.closeSubpath();
        return path;
    }
};

// A point on a wall: the run along it undone from the perspective, and its height from 0 at the
// foot to 1 at the top.
struct WallPoint {
    double u;
    double v;
};

// For a wall whose foot lies at the given share of its top's distance from the nadir.
WallPoint onWall(const LaneView& view, QPointF p, double top, double footShare)
{
    const double t = view.distance(p) / top;
    const double h = 1.0 - footShare / std::max(t, 1e-3);
    return {view.position(p) / t, std::clamp(h / (1.0 - footShare), 0.0, 1.0)};
}

// A point of her body: forward and across her path from her feet, in the lane's units, and its
// height as a share of the eye's height above the ground.
struct BodyPoint {
    double forward;
    double across;
    double height;
};

// She walks along the lane with her head bowed.
const Joints<BodyPoint> kWalking = {
    .head = {0.03, 0.0, 0.455},
    .neck = {0.012, 0.0, 0.425},
    .shoulder = {{-0.028, -0.03, 0.4}, {0.03, 0.03, 0.4}},
    .elbow = {{-0.06, -0.035, 0.32}, {0.065, 0.035, 0.32}},
    .hand = {{-0.075, -0.035, 0.25}, {0.09, 0.035, 0.26}},
    .hip = {{-0.022, -0.016, 0.26}, {0.022, 0.016, 0.26}},
    .knee = {{-0.035, -0.014, 0.14}, {0.05, 0.014, 0.14}},
    .foot = {{-0.06, -0.012, 0.0}, {0.065, 0.012, 0.0}},
};

const QPointF kFeet(326, 240);

const Lighting kSunBeyondTheWall = {
    .towardsLight = {0.2, -1}, .rim = hex(0xfff0d8), .rimStrength = 0.5f};

void shadeBand(QImage& image, const LaneView& view, double from, double to, const Shader& shader)
{
    shade(image, maskOf(image.size(), view.band(from, to)), shader);
}

Color gardenAt(int x, int y)
{
    const float drift = fbm(float(x) / 70.0f, float(y) / 30.0f, 4, 315);
    const Color snow = lerp(hex(0xd3dcec), hex(0xf8fafd), 0.35f + drift * 0.65f);
    return snow * (0.97f + 0.05f * fbm(float(x) / 3.0f, float(y) / 3.0f, 2, 316));
}

// The soft blue shadows of a bare tree on the garden, from branches that fork as they grow.
void paintBranchShadows(QImage& image)
{
    QImage branches = makeLayer(image.width(), image.height());
    QPainter p(&branches);
    p.setRenderHint(QPainter::Antialiasing);
    Random rng(319);
    std::function<void(QPointF, double, double, int)> grow = [&](QPointF from, double angle,
                                                                 double width, int depth) {
        const double length = rng.between(30, 60) * (0.6 + 0.1 * depth);
        const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
        p.setPen(QPen(QColor(0, 0, 0, 255), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        if (depth > 0) {
            grow(to, angle + rng.between(-0.6, -0.2), width * 0.65, depth - 1);
            grow(to, angle + rng.between(0.2, 0.6), width * 0.65, depth - 1);
        }
    };
    grow(QPointF(-20, 70), -0.25, 9, 4);
    grow(QPointF(660, 20), 3.3, 8, 4);
    p.end();
    boxBlur(branches, 4);
    shade(image, branches, [](int, int, Color under) { return under * hex(0xb6c2dc); });
}

// The wall's broad top under a cushion of snow, with joints showing between the coping stones.
Color wallTopAt(const LaneView& view, int x, int y)
{
    const QPointF p(x, y);
    const float d = static_cast<float>(view.distance(p) - view.wallTop);
    const float u = static_cast<float>(view.position(p));
    const float lip = smoothstep(0.0f, 6.0f, d);
    Color c = lerp(hex(0xaab8d0), hex(0xffffff), 0.4f + 0.6f * lip);
    const float joint = std::abs(std::fmod(u + 2000.0f, 46.0f) - 23.0f);
    c = c * (1.0f - 0.12f * (1.0f - smoothstep(0.0f, 2.0f, joint)) * smoothstep(8.0f, 14.0f, d));
    return c * (0.95f + 0.08f * fbm(float(x) / 8.0f, float(y) / 8.0f, 3, 317));
}

// The wall's face, turned away from the sun and deep in shade, darkest where it meets the lane.
Color wallFaceAt(const LaneView& view, int x, int y)
{
    const WallPoint at = onWall(view, QPointF(x, y), view.wallTop, 0.6);
    const float course = static_cast<float>(at.v * 7.0);
    const int row = static_cast<int>(course);
    const float inRow = course - float(row);
    const float offset = (row % 2) * 20.0f;
    const float blockPos = static_cast<float>(at.u) + offset + 2000.0f;
    const int block = static_cast<int>(blockPos / 40.0f);
    const float inBlock = std::fmod(blockPos, 40.0f) / 40.0f;
    const float joint =
        std::min({smoothstep(0.0f, 0.08f, inRow), smoothstep(0.0f, 0.08f, 1 - inRow),
                  smoothstep(0.0f, 0.04f, inBlock), smoothstep(0.0f, 0.04f, 1 - inBlock)});
    const float tone = 0.8f + 0.4f * hashUnit(block, row, 321);
    Color c = hex(0x2c3240) * tone * (0.55f + 0.45f * joint);
    c = c * (0.85f + 0.3f * fbm(float(x) / 5.0f, float(y) / 5.0f, 3, 323));
    // Light bounced up from the sunny lane reaches the lower stones a little.
    c = c * (0.7f + 0.5f * float(1.0 - at.v));
    const float fade = smoothstep(60.0f, 330.0f, float(x));
    return c * (0.25f + 0.75f * fade);
}

Color cobblesAt(const LaneView& view, int x, int y, float sunlit)
{
    const QPointF p(x, y);
    const float u = static_cast<float>(view.position(p));
    const float w = static_cast<float>(view.distance(p));
    const CellNoise c = cellNoise(u / 17.0f, w / 13.0f, 301);
    const float gap = c.second - c.nearest;
    const float tone = float(c.id & 0xff) / 255.0f;
    const float cool = float((c.id >> 8) & 0xff) / 255.0f;
    Color stone = lerp(hex(0x5e5955), hex(0x8f867c), tone);
    stone = lerp(stone, hex(0x5d6470), cool * 0.6f);
    // Each cobble is a worn dome, lit on the side towards the sun beyond the wall.
    const float rim = smoothstep(0.0f, 0.16f, gap);
    const float facing = clamp01(0.55f + c.dy * 1.3f);
    stone = stone * (0.55f + 0.45f * rim + 0.35f * facing * rim);
    stone = stone * (0.88f + 0.24f * fbm(float(x) / 2.5f, float(y) / 2.5f, 2, 303));
    const Color shaded =
        stone * (0.4f + 0.6f * sunlit) * lerp(hex(0x8797c4), Color{1, 1, 1}, sunlit);
    // Dark joints, with old snow lodged in some of them.
    const float joint = 1.0f - smoothstep(0.0f, 0.07f, gap);
    const float lodged = smoothstep(0.6f, 0.75f, fbm(u / 40.0f, w / 40.0f, 3, 305));
    const Color snow = lerp(hex(0x7d8aa6), hex(0xe8ecf2), sunlit);
    const Color filling = lerp(hex(0x1c1c20), snow, lodged);
    return lerp(shaded, filling, joint * 0.9f);
}

// The lane's cobbles, half of them in the wall's shadow.
Color laneAt(const LaneView& view, int x, int y)
{
    const QPointF p(x, y);
    const float d = static_cast<float>(view.distance(p));
    const float u = static_cast<float>(view.position(p));
    const float edge =
        float(view.wallFoot) - 34.0f + 10.0f * (fbm(u / 40.0f, 1.0f, 3, 331) - 0.5f) + u * 0.03f;
    const float sunlit = 1.0f - smoothstep(edge - 4.0f, edge + 4.0f, d);
    const Color c = cobblesAt(view, x, y, sunlit);
    // Near the wall's foot the shade deepens into the corner.
    const float corner = smoothstep(float(view.wallFoot) - 25.0f, float(view.wallFoot), d);
    return c * (1.0f - 0.5f * corner);
}

Color brickworkAt(float u, float v)
{
    const float course = v * 15.0f;
    const int row = static_cast<int>(course);
    const float inRow = course - float(row);
    const float blockPos = u + (row % 2) * 9.0f + 2000.0f;
    const int brick = static_cast<int>(blockPos / 18.0f);
    const float inBrick = std::fmod(blockPos, 18.0f) / 18.0f;
    const float mortar =
        std::min({smoothstep(0.0f, 0.18f, inRow), smoothstep(0.0f, 0.12f, 1 - inRow),
                  smoothstep(0.0f, 0.07f, inBrick), smoothstep(0.0f, 0.07f, 1 - inBrick)});
    const float tone = hashUnit(brick, row, 341);
    Color c = lerp(hex(0x7a3a2a), hex(0xa45a40), tone);
    c = lerp(c, hex(0x6e3a34), hashUnit(brick, row, 343) > 0.85f ? 0.6f : 0.0f);
    return lerp(hex(0xc9bfb2), c, mortar);
}

// A row of white-framed windows every hundred units along the front, each on a stone sill that
// throws a short shadow down the wall.
Color withWindows(Color wall, float u, float v)
{
    constexpr float sill = 0.38f;
    const float cell = std::fmod(u + 2000.0f + 30.0f, 100.0f);
    Color c = wall;
    if (cell > 30.0f && cell < 70.0f && v > sill && v < sill + 0.42f) {
        const float gx = (cell - 30.0f) / 40.0f;
        const float gy = (v - sill) / 0.42f;
        const float frame =
            std::min({smoothstep(0.0f, 0.08f, gx), smoothstep(0.0f, 0.08f, 1 - gx),
                      smoothstep(0.0f, 0.06f, gy), smoothstep(0.0f, 0.06f, 1 - gy)});
        const float bar = 1.0f - (1.0f - smoothstep(0.0f, 0.03f, std::abs(gx - 0.5f))) *
                                     smoothstep(0.08f, 0.1f, gx);
        const Color glass =
            lerp(hex(0x2a3a50), hex(0x9ab4d0), gy * 0.8f + 0.2f * fbm(u / 9, v * 9, 2, 345));
        c = lerp(hex(0xeae6de), glass, std::min(frame, bar));
    }
    if (cell > 26.0f && cell < 74.0f && v > sill - 0.05f && v <= sill) {
        c = hex(0xd8d2c6) * (0.8f + 2.0f * (v - sill + 0.05f));
    }
    if (cell > 28.0f && cell < 76.0f && v > sill - 0.11f && v <= sill - 0.05f) {
        c = c * (0.55f + 0.35f * (sill - 0.05f - v) / 0.06f);
    }
    return c;
}

// The house front faces the sun: warm brick, windows, drainpipes, snow banked at its foot.
Color houseFrontAt(const LaneView& view, int x, int y)
{
    const WallPoint at = onWall(view, QPointF(x, y), view.houseTop, 0.45);
    const float u = static_cast<float>(at.u);
    const float v = static_cast<float>(at.v);
    Color c = withWindows(brickworkAt(u, v), u, v);
    // Drainpipes run down the front between every other pair of windows.
    const float pipe = std::abs(std::fmod(u + 2000.0f + 80.0f, 200.0f) - 100.0f);
    if (pipe < 3.0f) {
        c = hex(0x4a4f58) * (0.7f + 0.5f * (1.0f - pipe / 3.0f));
    }
    const float bank = 1.0f - smoothstep(0.0f, 0.06f + 0.03f * fbm(u / 20.0f, 1.0f, 2, 349), v);
    c = lerp(c, hex(0xe4e8f0), bank);
    // The eaves shade the top of the wall; low down the lane's shade reaches it.
    c = c * (1.0f - 0.45f * smoothstep(0.9f, 0.97f, v));
    c = c * (0.72f + 0.38f * v);
    return c * (0.9f + 0.15f * fbm(float(x) / 4.0f, float(y) / 4.0f, 2, 347));
}

// Past the eaves: the gutter and the dark slates of the roof, falling away in the shade.
Color roofAt(const LaneView& view, int x, int y)
{
    const QPointF p(x, y);
    const float d = static_cast<float>(view.houseTop - view.distance(p));
    const float u = static_cast<float>(view.position(p));
    if (d < 7.0f) {
        const float round = std::sin(d / 7.0f * 3.14159f);
        return hex(0x3a3f48) * (0.7f + 0.6f * round);
    }
    const float rowPos = (d - 7.0f) / 13.0f;
    const int row = static_cast<int>(rowPos);
    const float inRow = rowPos - float(row);
    const float slatePos = u + (row % 2) * 11.0f + 2000.0f;
    const float inSlate = std::fmod(slatePos, 22.0f) / 22.0f;
    const float tone = hashUnit(static_cast<int>(slatePos / 22.0f), row, 351);
    Color c = lerp(hex(0x262b36), hex(0x343a47), tone);
    c = c * (0.65f + 0.45f * inRow);
    c = c * (0.75f + 0.25f * smoothstep(0.0f, 0.06f, inSlate));
    // A thin crust of snow along each slate's lower edge.
    c = lerp(c, hex(0x9aa6bc), (1.0f - smoothstep(0.0f, 0.12f, inRow)) * 0.35f);
    return c * (1.0f - 0.45f * smoothstep(0.0f, 60.0f, d));
}

void paintLipShadow(QPainter& p, const LaneView& view)
{
    QLinearGradient g(view.nadir + view.up * view.wallTop,
                      view.nadir + view.up * (view.wallTop - 5));
    g.setColorAt(0, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillPath(view.band(view.wallTop - 5, view.wallTop), g);
}

// Every point of her is lifted from the ground towards the eye, which spreads her away from the
// spot right below it.
Pose walkingPose(const LaneView& view)
{
    const QPointF facing = view.along;
    const QPointF side(-facing.y(), facing.x());
    constexpr double unit = 228.0;
    auto lift = [&](BodyPoint b) {
        const QPointF ground = kFeet + (facing * b.forward + side * b.across) * unit;
        return view.nadir + (ground - view.nadir) / (1.0 - b.height);
    };
    return {.joints = mapJoints(kWalking, lift), .headRadius = 11, .toes = facing};
}

} // namespace

QImage paintLane(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    const LaneView view;
    auto at = [&view](Color (*shader)(const LaneView&, int, int)) {
        return [&view, shader](int x, int y, Color) { return shader(view, x, y); };
    };
    shadeBand(image, view, view.wallTop + 20, 900,
              [](int x, int y, Color) { return gardenAt(x, y); });
    paintBranchShadows(image);
    shadeBand(image, view, view.wallTop, view.wallTop + 20, at(wallTopAt));
    shadeBand(image, view, view.wallFoot, view.wallTop, at(wallFaceAt));
    shadeBand(image, view, view.houseFoot, view.wallFoot, at(laneAt));
    shadeBand(image, view, view.houseTop, view.houseFoot, at(houseFrontAt));
    shadeBand(image, view, -900, view.houseTop, at(roofAt));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintLipShadow(p, view);
        paintGroundShadow(p, kFeet + QPointF(-4, 0), 22, 64, 88, 0.42);
        paintFigure(p, walkingPose(view), Outfit::Winter, kSunBeyondTheWall);
    }
    // Warm sun on the open lane; the corners stay cooler.
    addGlow(image, {360, 270}, 240, 110, hex(0xffe3b8), 0.12);
    settleTexts(image, texts);
    addGrain(image, 361, 0.03);
    return image;
}

} // namespace paint
