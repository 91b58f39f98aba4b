// The pictures set among buildings: the cobbled lane seen from above and the panelled hall.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <vector>

#include "canvas.h"
#include "figure.h"
#include "legibility.h"
#include "scenes.h"

namespace paint {

namespace {

double dotOf(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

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
        wallTop = dotOf(QPointF(330, 77) - nadir, up);
        wallFoot = wallTop * 0.6;
        houseTop = dotOf(QPointF(330, 397) - nadir, up);
        houseFoot = houseTop * 0.45;
    }

    double distance(QPointF p) const { return dotOf(p - nadir, up); }
    double position(QPointF p) const { return dotOf(p - nadir, along); }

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

// Height on a wall from 0 at its foot to 1 at its top, and the run along it undone from the
// perspective, for a point on a wall whose foot lies at the given share of its top's distance.
void wallCoordinates(const LaneView& view, QPointF p, double top, double footShare, double& u,
                     double& v)
{
    const double t = view.distance(p) / top;
    const double h = 1.0 - footShare / std::max(t, 1e-3);
    v = std::clamp(h / (1.0 - footShare), 0.0, 1.0);
    u = view.position(p) / t;
}

Color cobbles(const LaneView& view, int x, int y, float sunlit)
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

} // namespace

QImage paintLane(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    const LaneView view;
    const QSize size = image.size();

    // Beyond the wall: a snowy garden under the soft blue shadows of a bare tree.
    shade(image, maskOf(size, view.band(view.wallTop + 20, 900)), [&](int x, int y, Color) {
        const float drift = fbm(float(x) / 70.0f, float(y) / 30.0f, 4, 315);
        const Color snow = lerp(hex(0xd3dcec), hex(0xf8fafd), 0.35f + drift * 0.65f);
        return snow * (0.97f + 0.05f * fbm(float(x) / 3.0f, float(y) / 3.0f, 2, 316));
    });
    {
        QImage branches = makeLayer(size.width(), size.height());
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
    shade(image, maskOf(size, view.band(view.wallTop, view.wallTop + 20)),
          [&](int x, int y, Color) {
              const QPointF p(x, y);
              const float d = static_cast<float>(view.distance(p) - view.wallTop);
              const float u = static_cast<float>(view.position(p));
              const float lip = smoothstep(0.0f, 6.0f, d);
              Color c = lerp(hex(0xaab8d0), hex(0xffffff), 0.4f + 0.6f * lip);
              const float joint = std::abs(std::fmod(u + 2000.0f, 46.0f) - 23.0f);
              c = c * (1.0f -
                       0.12f * (1.0f - smoothstep(0.0f, 2.0f, joint)) * smoothstep(8.0f, 14.0f, d));
              return c * (0.95f + 0.08f * fbm(float(x) / 8.0f, float(y) / 8.0f, 3, 317));
          });
    // The wall's face, turned away from the sun and deep in shade, darkest where it meets the lane.
    shade(image, maskOf(size, view.band(view.wallFoot, view.wallTop)), [&](int x, int y, Color) {
        double u = 0;
        double v = 0;
        wallCoordinates(view, QPointF(x, y), view.wallTop, 0.6, u, v);
        const float course = static_cast<float>(v * 7.0);
        const int row = static_cast<int>(course);
        const float inRow = course - float(row);
        const float offset = (row % 2) * 20.0f;
        const float blockPos = static_cast<float>(u) + offset + 2000.0f;
        const int block = static_cast<int>(blockPos / 40.0f);
        const float inBlock = std::fmod(blockPos, 40.0f) / 40.0f;
        const float joint =
            std::min({smoothstep(0.0f, 0.08f, inRow), smoothstep(0.0f, 0.08f, 1 - inRow),
                      smoothstep(0.0f, 0.04f, inBlock), smoothstep(0.0f, 0.04f, 1 - inBlock)});
        const float tone = 0.8f + 0.4f * hashUnit(block, row, 321);
        Color c = hex(0x2c3240) * tone * (0.55f + 0.45f * joint);
        c = c * (0.85f + 0.3f * fbm(float(x) / 5.0f, float(y) / 5.0f, 3, 323));
        // Light bounced up from the sunny lane reaches the lower stones a little.
        c = c * (0.7f + 0.5f * float(1.0 - v));
        const float fade = smoothstep(60.0f, 330.0f, float(x));
        return c * (0.25f + 0.75f * fade);
    });
    // The lane's cobbles, half of them in the wall's shadow.
    shade(image, maskOf(size, view.band(view.houseFoot, view.wallFoot)), [&](int x, int y, Color) {
        const QPointF p(x, y);
        const float d = static_cast<float>(view.distance(p));
        const float u = static_cast<float>(view.position(p));
        const float edge = float(view.wallFoot) - 34.0f +
                           10.0f * (fbm(u / 40.0f, 1.0f, 3, 331) - 0.5f) + u * 0.03f;
        const float sunlit = 1.0f - smoothstep(edge - 4.0f, edge + 4.0f, d);
        Color c = cobbles(view, x, y, sunlit);
        // Near the wall's foot the shade deepens into the corner.
        const float corner = smoothstep(float(view.wallFoot) - 25.0f, float(view.wallFoot), d);
        return c * (1.0f - 0.5f * corner);
    });
    // The house front faces the sun: warm brick, white-framed windows with stone sills.
    shade(image, maskOf(size, view.band(view.houseTop, view.houseFoot)), [&](int x, int y, Color) {
        double u = 0;
        double v = 0;
        wallCoordinates(view, QPointF(x, y), view.houseTop, 0.45, u, v);
        const float uf = static_cast<float>(u);
        const float vf = static_cast<float>(v);
        const float course = vf * 15.0f;
        const int row = static_cast<int>(course);
        const float inRow = course - float(row);
        const float blockPos = uf + (row % 2) * 9.0f + 2000.0f;
        const int brick = static_cast<int>(blockPos / 18.0f);
        const float inBrick = std::fmod(blockPos, 18.0f) / 18.0f;
        const float mortar =
            std::min({smoothstep(0.0f, 0.18f, inRow), smoothstep(0.0f, 0.12f, 1 - inRow),
                      smoothstep(0.0f, 0.07f, inBrick), smoothstep(0.0f, 0.07f, 1 - inBrick)});
        const float tone = hashUnit(brick, row, 341);
        Color c = lerp(hex(0x7a3a2a), hex(0xa45a40), tone);
        c = lerp(c, hex(0x6e3a34), hashUnit(brick, row, 343) > 0.85f ? 0.6f : 0.0f);
        c = lerp(hex(0xc9bfb2), c, mortar);
        // Windows: two storeys of them, every hundred units along the front.
        const float cell = std::fmod(uf + 2000.0f + 30.0f, 100.0f);
        for (const float sill : {0.38f}) {
            const bool across = cell > 30.0f && cell < 70.0f;
            if (across && vf > sill && vf < sill + 0.42f) {
                const float gx = (cell - 30.0f) / 40.0f;
                const float gy = (vf - sill) / 0.42f;
                const float frame =
                    std::min({smoothstep(0.0f, 0.08f, gx), smoothstep(0.0f, 0.08f, 1 - gx),
                              smoothstep(0.0f, 0.06f, gy), smoothstep(0.0f, 0.06f, 1 - gy)});
                const float bar = 1.0f - (1.0f - smoothstep(0.0f, 0.03f, std::abs(gx - 0.5f))) *
                                             smoothstep(0.08f, 0.1f, gx);
                const Color glass = lerp(hex(0x2a3a50), hex(0x9ab4d0),
                                         gy * 0.8f + 0.2f * fbm(uf / 9, vf * 9, 2, 345));
                c = lerp(hex(0xeae6de), glass, std::min(frame, bar));
            }
            const bool under = cell > 26.0f && cell < 74.0f && vf > sill - 0.05f && vf <= sill;
            if (under) {
                c = hex(0xd8d2c6) * (0.8f + 2.0f * (vf - sill + 0.05f));
            }
            // The sill throws a short shadow down the wall.
            const bool shadowed =
                cell > 28.0f && cell < 76.0f && vf > sill - 0.11f && vf <= sill - 0.05f;
            if (shadowed) {
                c = c * (0.55f + 0.35f * (sill - 0.05f - vf) / 0.06f);
            }
        }
        // Drainpipes run down the front between every other pair of windows.
        const float pipe = std::abs(std::fmod(uf + 2000.0f + 80.0f, 200.0f) - 100.0f);
        if (pipe < 3.0f) {
            c = hex(0x4a4f58) * (0.7f + 0.5f * (1.0f - pipe / 3.0f));
        }
        // Snow banked against the foot of the wall, and the eaves' shadow along its top.
        const float bank =
            1.0f - smoothstep(0.0f, 0.06f + 0.03f * fbm(uf / 20.0f, 1.0f, 2, 349), vf);
        c = lerp(c, hex(0xe4e8f0), bank);
        c = c * (1.0f - 0.45f * smoothstep(0.9f, 0.97f, vf));
        // Higher up the wall catches more sun; low down the lane's shade reaches it.
        c = c * (0.72f + 0.38f * vf);
        return c * (0.9f + 0.15f * fbm(float(x) / 4.0f, float(y) / 4.0f, 2, 347));
    });
    // Past the eaves: the gutter and the dark slates of the roof, falling away in the shade.
    shade(image, maskOf(size, view.band(-900, view.houseTop)), [&](int x, int y, Color) {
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
    });

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A soft shadow under the snow lip along the wall top's edge.
        QPainterPath lipShadow = view.band(view.wallTop - 5, view.wallTop);
        QLinearGradient g(view.nadir + view.up * view.wallTop,
                          view.nadir + view.up * (view.wallTop - 5));
        g.setColorAt(0, QColor(0, 0, 0, 120));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillPath(lipShadow, g);

        // Yelva walks along the lane with her head bowed. Every point of her is lifted from the
        // ground towards the eye, which spreads her away from the spot right below it.
        const QPointF feet(326, 240);
        const QPointF facing = view.along;
        const QPointF side(-facing.y(), facing.x());
        constexpr double unit = 228.0;
        auto lift = [&](double forward, double across, double height) {
            const QPointF ground = feet + (facing * forward + side * across) * unit;
            return view.nadir + (ground - view.nadir) / (1.0 - height);
        };
        paintGroundShadow(p, feet + QPointF(-4, 0), 22, 64, 88, 0.42);
        const Pose pose = {
            .joints = {.head = lift(0.03, 0.0, 0.455),
                       .neck = lift(0.012, 0.0, 0.425),
                       .shoulder = {lift(-0.028, -0.03, 0.4), lift(0.03, 0.03, 0.4)},
                       .elbow = {lift(-0.06, -0.035, 0.32), lift(0.065, 0.035, 0.32)},
                       .hand = {lift(-0.075, -0.035, 0.25), lift(0.09, 0.035, 0.26)},
                       .hip = {lift(-0.022, -0.016, 0.26), lift(0.022, 0.016, 0.26)},
                       .knee = {lift(-0.035, -0.014, 0.14), lift(0.05, 0.014, 0.14)},
                       .foot = {lift(-0.06, -0.012, 0.0), lift(0.065, 0.012, 0.0)}},
            .headRadius = 11,
            .farSide = 0,
            .toes = facing};
        const Lighting light = {
            .towardsLight = {0.2, -1}, .rim = hex(0xfff0d8), .rimStrength = 0.5f};
        paintFigure(p, pose, Outfit::Winter, light);
    }
    // Warm sun on the open lane, a cooler fall-off towards the corners.
    addGlow(image, {360, 270}, 240, 110, hex(0xffe3b8), 0.12);
    settleTexts(image, texts);
    addGrain(image, 361, 0.03);
    return image;
}

namespace {

// The hall in one-point perspective: X runs across, Y downwards from eye height, Z away from the
// eye. The back wall stands at Z = 600 and fills the rectangle 240..400 by 130..265 on screen.
struct HallPoint {
    double x;
    double y;
    double z;
};

constexpr double hallFar = 600;
constexpr double hallFloor = 65;
constexpr double hallCeiling = -70;
constexpr double hallHalfWidth = 80;
const QPointF hallEye(320, 200);

QPointF project(HallPoint p)
{
    const double s = hallFar / p.z;
    return {hallEye.x() + p.x * s, hallEye.y() + p.y * s};
}

struct HallLight {
    HallPoint at;
    Color colour;
    double reach;
};

const std::vector<HallLight>& hallLights()
{
    static const std::vector<HallLight> lights = {
        {{0, 30, 330}, hex(0xffb060) * 1.6f, 120},   {{0, 30, 470}, hex(0xffb060) * 1.3f, 110},
        {{-76, -12, 190}, hex(0xffa860) * 1.1f, 70}, {{76, -12, 190}, hex(0xffa860) * 1.1f, 70},
        {{-76, -12, 420}, hex(0xffa860) * 0.8f, 60}, {{76, -12, 420}, hex(0xffa860) * 0.8f, 60},
    };
    return lights;
}

// Warm candle and lamp light falling on a surface, plus the faint cold daylight of the room.
Color hallLighting(HallPoint p, HallPoint normal)
{
    Color sum = hex(0x2a2c36) * 0.45f;
    for (const HallLight& light : hallLights()) {
        const double dx = light.at.x - p.x;
        const double dy = light.at.y - p.y;
        const double dz = light.at.z - p.z;
        const double d2 = dx * dx + dy * dy + dz * dz;
        const double d = std::sqrt(d2) + 1e-6;
        const double facing = std::max(0.0, (dx * normal.x + dy * normal.y + dz * normal.z) / d);
        const double fall = light.reach * light.reach / (light.reach * light.reach + d2);
        sum = sum + light.colour * static_cast<float>(fall * (0.25 + 0.75 * facing));
    }
    return sum;
}

QPainterPath quad(HallPoint a, HallPoint b, HallPoint c, HallPoint d)
{
    QPainterPath path;
    path.moveTo(project(a));
    path.lineTo(project(b));
    path.lineTo(project(c));
    path.lineTo(project(d));
    path.closeSubpath();
    return path;
}

void paintHallRoom(QImage& image)
{
    shadeAll(image, [&](int px, int py, Color) {
        const double sx = (px - hallEye.x()) / hallHalfWidth;
        const double sl = (hallEye.x() - px) / hallHalfWidth;
        const double sf = (py - hallEye.y()) / hallFloor;
        const double sc = (hallEye.y() - py) / -hallCeiling;
        const double s = std::max({1.0, sx, sl, sf, sc});
        const double z = hallFar / s;
        const double wx = (px - hallEye.x()) / s;
        const double wy = (py - hallEye.y()) / s;
        const HallPoint at{wx, wy, z};
        Color albedo;
        HallPoint normal{0, 0, -1};
        if (s == sf) {
            // Long floorboards of dark oak, polished enough to shine under the candles.
            normal = {0, -1, 0};
            const double board = (wx + 200) / 11.0;
            const int index = static_cast<int>(board);
            const float seam = smoothstep(0.0f, 0.06f, float(board - index)) *
                               smoothstep(0.0f, 0.06f, float(1 - (board - index)));
            const float grain = fbm(float(wx) * 0.8f, float(z) / 30.0f, 3, 401 + index);
            albedo = lerp(hex(0x24160e), hex(0x3c2616), grain) * (0.55f + 0.45f * seam);
            albedo = albedo * (0.85f + 0.3f * hashUnit(index, static_cast<int>(z / 90), 403));
        } else if (s == sc) {
            // A coffered ceiling: dark beams across the hall.
            normal = {0, 1, 0};
            const double beam = std::fmod(z, 60.0) / 60.0;
            const float edge =
                smoothstep(0.0f, 0.1f, float(beam)) * smoothstep(0.0f, 0.1f, float(0.8 - beam));
            albedo = lerp(hex(0x1a110c), hex(0x2c1d14), edge);
        } else {
            const bool back = s == 1.0;
            normal =
                back ? HallPoint{0, 0, -1} : (s == sl ? HallPoint{1, 0, 0} : HallPoint{-1, 0, 0});
            const double along = back ? wx + 400 : z;
            if (wy > 18) {
                // Wainscot: framed oak panels up to the dado rail.
                const double panel = std::fmod(along, 40.0) / 40.0;
                const double h = (wy - 18) / (hallFloor - 18);
                const float frame = std::min(
                    {smoothstep(0.0f, 0.1f, float(panel)), smoothstep(0.0f, 0.1f, float(1 - panel)),
                     smoothstep(0.05f, 0.15f, float(h)), smoothstep(0.0f, 0.12f, float(1 - h))});
                albedo = lerp(hex(0x2e1c12), hex(0x46301c), frame) *
                         (0.85f + 0.3f * fbm(float(along) / 3.0f, float(wy) / 25.0f, 3, 407));
                if (h < 0.05) {
                    albedo = hex(0x6a4a2c);
                }
            } else if (wy > -55) {
                // Above it, a deep red damask that drinks most of the light.
                const float motif = fbm(float(along) / 6.0f, float(wy) / 8.0f, 3, 409);
                albedo = lerp(hex(0x2e1416), hex(0x3c1a1c), smoothstep(0.45f, 0.6f, motif));
            } else {
                // A carved cornice under the ceiling.
                albedo = hex(0x4a301c) * (0.8f + 0.4f * float(std::fmod(std::abs(wy), 4.0) / 4.0));
            }
        }
        Color c = albedo * hallLighting(at, normal) * 1.25f;
        if (s == sf) {
            // Reflections of the candles run towards us along the polished floor.
            for (const HallLight& light : hallLights()) {
                const QPointF mirror =
                    project({light.at.x, 2 * hallFloor - light.at.y, light.at.z});
                const double dx = (px - mirror.x()) / (6.0 + 0.04 * (py - mirror.y()));
                const double dy = (py - mirror.y()) / 60.0;
                const float glint = float(std::exp(-dx * dx - dy * dy));
                c = c + light.colour * (glint * 0.08f);
            }
        }
        return c;
    });
}

void paintPortrait(QPainter& p, double zNear, double zFar, double side, std::uint32_t seed)
{
    // Frames hang on a side wall; each canvas is a dark, loosely painted bust against a glow.
    const double x = side * hallHalfWidth;
    const double top = -44;
    const double bottom = 6;
    const HallPoint centre{x, (top + bottom) / 2, (zNear + zFar) / 2};
    const Color light = hallLighting(centre, {-side, 0, 0}) * 1.3f;
    const QPainterPath frame = quad({x, top - 4, zNear - 4}, {x, top - 4, zFar + 4},
                                    {x, bottom + 4, zFar + 4}, {x, bottom + 4, zNear - 4});
    const QPainterPath canvas =
        quad({x, top, zNear}, {x, top, zFar}, {x, bottom, zFar}, {x, bottom, zNear});
    fillGradient(p, frame, project({x, top, zNear}), project({x, bottom, zFar}),
                 hex(0xa07c3c) * light, hex(0x4a3414) * light);
    Random rng(seed);
    const bool landscape = rng.uniform() < 0.5;
    const Color ground = lerp(hex(0x34402f), hex(0x4a3626), float(rng.uniform()));
    fillGradient(p, canvas, project({x, top, zNear}), project({x, bottom, zFar}),
                 ground * light * 1.3f, ground * light * 0.5f);
    p.save();
    p.setClipPath(canvas);
    p.setPen(Qt::NoPen);
    const double mid = (zNear + zFar) / 2;
    const double half = (zFar - zNear) / 2;
    if (landscape) {
        // A dusky landscape: a pale sky over dark rolling hills.
        const QPainterPath sky =
            quad({x, top, zNear}, {x, top, zFar}, {x, -18, zFar}, {x, -18, zNear});
        fillGradient(p, sky, project({x, top, mid}), project({x, -18, mid}), hex(0x5a6a78) * light,
                     hex(0xb09060) * light);
        QPainterPath hills;
        hills.moveTo(project({x, -14, zNear}));
        hills.quadTo(project({x, -30, mid - half * 0.3}), project({x, -16, mid + half * 0.2}));
        hills.quadTo(project({x, -22, mid + half * 0.7}), project({x, -12, zFar}));
        hills.lineTo(project({x, bottom, zFar}));
        hills.lineTo(project({x, bottom, zNear}));
        hills.closeSubpath();
        p.fillPath(hills, toQColor(hex(0x1e2418) * light));
    } else {
        // A seated figure in dark clothes, only loosely suggested.
        QPainterPath bust = quad({x, -10, mid - half * 0.7}, {x, -10, mid + half * 0.7},
                                 {x, bottom, mid + half * 0.9}, {x, bottom, mid - half * 0.9});
        p.fillPath(bust, toQColor(hex(0x18120f) * light));
        QPainterPath head = quad({x, -30, mid - half * 0.22}, {x, -30, mid + half * 0.22},
                                 {x, -12, mid + half * 0.2}, {x, -12, mid - half * 0.2});
        p.fillPath(head, toQColor(hex(0x5a4030) * light));
    }
    p.restore();
}

void paintTableAndChairs(QPainter& p)
{
    const double top = hallFloor - 22;
    const double zNear = 280;
    const double zFar = 540;
    // Chairs first, so the table overlaps those beside it.
    for (double z = zFar - 40; z >= zNear; z -= 46) {
        for (const double side : {-1.0, 1.0}) {
            const double inner = side * 30;
            const double outer = side * 46;
            const HallPoint lightAt{side * 38, 40, z + 9};
            const Color lit = hallLighting(lightAt, {-side, -0.3, -0.2}) * 0.8f;
            // Legs, seat and the upholstered back facing the table.
            p.setPen(QPen(toQColor(hex(0x1a0f0a) * lit), std::max(1.0, 2.0 * hallFar / z / 2)));
            for (const double lx : {inner, outer}) {
                for (const double lz : {z, z + 18}) {
                    p.drawLine(project({lx, top + 6, lz}), project({lx, hallFloor, lz}));
                }
            }
            p.setPen(Qt::NoPen);
            const QPainterPath seat = quad({inner, top + 5, z}, {outer, top + 5, z},
                                           {outer, top + 5, z + 18}, {inner, top + 5, z + 18});
            p.fillPath(seat, toQColor(hex(0x6a1416) * lit));
            const QPainterPath back =
                quad({outer - side * 2, top - 34, z + 1}, {outer - side * 2, top - 34, z + 17},
                     {outer - side * 2, top + 5, z + 17}, {outer - side * 2, top + 5, z + 1});
            fillGradient(p, back, project({outer, top - 34, z}), project({outer, top + 5, z}),
                         hex(0x74181a) * lit, hex(0x36090a) * lit);
            const QPainterPath rail =
                quad({outer - side * 2, top - 38, z}, {outer - side * 2, top - 38, z + 18},
                     {outer - side * 2, top - 33, z + 18}, {outer - side * 2, top - 33, z});
            p.fillPath(rail, toQColor(hex(0x3a2012) * lit));
        }
    }
    // The long table: a polished top catching the candles, a shadowed front edge, stout legs.
    const Color lit = hallLighting({0, top, 400}, {0, -1, 0}) * 1.4f;
    for (const double lx : {-22.0, 22.0}) {
        const QPainterPath leg =
            quad({lx - 2, top, zNear + 6}, {lx + 2, top, zNear + 6}, {lx + 2, hallFloor, zNear + 6},
                 {lx - 2, hallFloor, zNear + 6});
        p.fillPath(leg, toQColor(hex(0x150c08)));
    }
    const QPainterPath board =
        quad({-26, top, zNear}, {26, top, zNear}, {26, top, zFar}, {-26, top, zFar});
    fillGradient(p, board, project({0, top, zFar}), project({0, top, zNear}), hex(0x2a1810) * lit,
                 hex(0x4a2a18) * lit);
    const QPainterPath edge =
        quad({-26, top, zNear}, {26, top, zNear}, {26, top + 4, zNear}, {-26, top + 4, zNear});
    p.fillPath(edge, toQColor(hex(0x1a0e08)));
    // Two candelabra down the middle, their flames the room's main light.
    for (const HallLight& light : hallLights()) {
        if (light.at.x != 0) {
            continue;
        }
        const QPointF base = project({0, top, light.at.z});
        const QPointF flame = project(light.at);
        const double s = hallFar / light.at.z;
        p.setPen(QPen(toQColor(hex(0x8a7048)), std::max(1.0, 1.2 * s)));
        p.drawLine(base, flame + QPointF(0, 2 * s));
        p.drawLine(flame + QPointF(-6 * s, 2 * s), flame + QPointF(6 * s, 2 * s));
        p.setPen(Qt::NoPen);
        for (const double dx : {-6.0, 0.0, 6.0}) {
            const QPointF f = flame + QPointF(dx * s, -1.5 * s);
            p.setBrush(toQColor(hex(0xf2ead8)));
            p.drawRect(QRectF(f.x() - 0.6 * s, f.y() + 0.5 * s, 1.2 * s, 3 * s));
            p.setBrush(toQColor(hex(0xffe6a0)));
            p.drawEllipse(f, 0.7 * s, 1.4 * s);
        }
    }
}

} // namespace

QImage paintHall(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    paintHallRoom(image);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        std::uint32_t seed = 411;
        for (const double side : {-1.0, 1.0}) {
            paintPortrait(p, 160, 230, side, seed++);
            paintPortrait(p, 300, 350, side, seed++);
            paintPortrait(p, 470, 510, side, seed++);
        }
        // A large dim portrait on the far wall.
        const QPainterPath frame =
            quad({-22, -50, 599}, {22, -50, 599}, {22, 4, 599}, {-22, 4, 599});
        const QPainterPath canvas =
            quad({-18, -46, 599}, {18, -46, 599}, {18, 0, 599}, {-18, 0, 599});
        const Color lit = hallLighting({0, -20, 599}, {0, 0, -1}) * 1.3f;
        p.fillPath(frame, toQColor(hex(0x8a6a30) * lit));
        fillGradient(p, canvas, project({0, -46, 599}), project({0, 0, 599}), hex(0x40503e) * lit,
                     hex(0x1e241c) * lit);
        p.setBrush(toQColor(hex(0x17110e) * lit));
        p.setPen(Qt::NoPen);
        p.drawEllipse(project({0, 0, 599}), 14, 16);
        p.setBrush(toQColor(hex(0x5a4434) * lit));
        p.drawEllipse(project({0, -24, 599}), 5, 7);
        paintTableAndChairs(p);
    }
    for (const HallLight& light : hallLights()) {
        const QPointF at = project(light.at);
        const double s = hallFar / light.at.z;
        addGlow(image, at, 7 * s, 7 * s, light.colour * 0.45f, 0.5);
    }
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Yelva stands at the head of the table, lit warmly from behind and faintly from the door.
        paintGroundShadow(p, {392, 412}, 16, 60, 100, 0.35);
        const double k = 1.2;
        const QPointF o(390, 412);
        auto at = [&](double x, double y) { return o + QPointF(x * k, y * k); };
        const Pose pose = {.joints = {.head = at(0, -130),
                                      .neck = at(0, -117),
                                      .shoulder = {at(-12, -110), at(12, -110)},
                                      .elbow = {at(-16, -84), at(16, -84)},
                                      .hand = {at(-15, -60), at(16, -61)},
                                      .hip = {at(-8, -61), at(8, -61)},
                                      .knee = {at(-8, -31), at(8, -31)},
                                      .foot = {at(-9, -2), at(9, -2)}},
                           .headRadius = 9.5 * k,
                           .toes = {0, 0.35}};
        const Lighting light = {.towardsLight = {0.3, -1},
                                .level = 0.72f,
                                .tint = hex(0xffe2c0),
                                .rim = hex(0xffc070),
                                .rimStrength = 0.6f};
        paintFigure(p, pose, Outfit::Winter, light);
    }
    vignette(image, 0.55, {320, 300});
    settleTexts(image, texts);
    addGrain(image, 421, 0.03);
    return image;
}

} // namespace paint
