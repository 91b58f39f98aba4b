// The panelled hall: a long table under candlelight, portraits along the walls, Yelva at the head
// of the table.

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "figure.h"
#include "scenes.h"

namespace paint {

namespace {

// The hall in one-point perspective: X runs across, Y downwards from eye height, Z away from the
// eye. The back wall stands at Z = 600 and fills the rectangle 240..400 by 130..265 on screen.
struct HallPoint {
    double x;
    double y;
    double z;
};

// The back wall's depth, and the depth at which one hall unit projects to exactly one pixel; a
// point at depth z is enlarged by hallFar / z.
constexpr double hallFar = 600;
// Heights relative to eye level with Y growing downwards, so the floor is positive and the ceiling
// negative.
constexpr double hallFloor = 65;
constexpr double hallCeiling = -70;
// Side walls stand at x = ±hallHalfWidth; with the eye at (320, 200) this gives the back-wall
// rectangle described above.
constexpr double hallHalfWidth = 80;
const QPointF hallEye(320, 200);

// Perspective divide about the eye point. For example (80, 65, 300) gets s = 2 and lands at (480,
// 330), the floor's right edge halfway down the hall. z must be non-zero.
QPointF project(HallPoint p)
{
    const double s = hallFar / p.z;
    return {hallEye.x() + p.x * s, hallEye.y() + p.y * s};
}

// Corners are joined in the order given, so callers list them around the outline, not crosswise.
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

// A point light; reach is the distance at which its strength has fallen to half.
struct HallLight {
    HallPoint at;
    Color colour;
    double reach;
};

constexpr Color kCandleLight = hex(0xffb060);
constexpr Color kLampLight = hex(0xffa860);

// Two candelabra down the middle of the table, then lamps on the side walls, nearest first.
const HallLight kLights[] = {
    {{0, 30, 330}, kCandleLight * 1.6f, 120}, {{0, 30, 470}, kCandleLight * 1.3f, 110},
    {{-76, -12, 190}, kLampLight * 1.1f, 70}, {{76, -12, 190}, kLampLight * 1.1f, 70},
    {{-76, -12, 420}, kLampLight * 0.8f, 60}, {{76, -12, 420}, kLampLight * 0.8f, 60},
};

// Warm candle and lamp light falling on a surface, plus the faint cold daylight of the room.
Color hallLighting(HallPoint p, HallPoint normal)
{
    // Ambient term, so a surface no light reaches is still not black.
    Color sum = hex(0x2a2c36) * 0.45f;
    for (const HallLight& light : kLights) {
        const double dx = light.at.x - p.x;
        const double dy = light.at.y - p.y;
        const double dz = light.at.z - p.z;
        const double d2 = dx * dx + dy * dy + dz * dz;
        // The tiny offset keeps the division finite when a surface point sits on a light.
        const double d = std::sqrt(d2) + 1e-6;
        // Cosine between the normal and the direction to the light, clamped at zero for surfaces
        // turned away.
        const double facing = std::max(0.0, (dx * normal.x + dy * normal.y + dz * normal.z) / d);
        // Falls off as reach² / (reach² + d²): 1 at the light, 0.5 at d = reach. A candelabrum
        // with reach 120 seen from 240 away gives 0.2 of its colour at most.
        const double fall = light.reach * light.reach / (light.reach * light.reach + d2);
        // A quarter of each light arrives whatever way the surface faces, so walls turned from a
        // candle are still warmed.
        sum = sum + light.colour * static_cast<float>(fall * (0.25 + 0.75 * facing));
    }
    return sum;
}

struct Surface {
    Color albedo;
    HallPoint normal;
};

// Long floorboards of dark oak, polished enough to shine under the candles.
Surface floorAt(HallPoint at)
{
    // Boards are 11 units wide; adding 200 keeps the value positive across the floor's ±80 width,
    // so the integer cast acts as a floor and board indices stay stable.
    const double board = (at.x + 200) / 11.0;
    const int index = static_cast<int>(board);
    // Near 1 across a board and falling to 0 within 6% of either edge, which darkens the seams.
    const float seam = smoothstep(0.0f, 0.06f, float(board - index)) *
                       smoothstep(0.0f, 0.06f, float(1 - (board - index)));
    // Grain is stretched along Z so it runs down each board, and each board gets its own noise
    // seed.
    const float grain = fbm(float(at.x) * 0.8f, float(at.z) / 30.0f, 3, 401 + index);
    Color albedo = lerp(hex(0x24160e), hex(0x3c2616), grain) * (0.55f + 0.45f * seam);
    // Per-board brightness jitter that changes every 90 units along Z, so boards come in separate
    // lengths.
    albedo = albedo * (0.85f + 0.3f * hashUnit(index, static_cast<int>(at.z / 90), 403));
    // Y grows downwards, so the upward-facing floor has normal (0, -1, 0).
    return {albedo, {0, -1, 0}};
}

Surface ceilingAt(HallPoint at)
{
    // Position within a 60-unit bay along the hall.
    const double beam = std::fmod(at.z, 60.0) / 60.0;
    // Lit over most of each bay and fully dark over its last 12 units, which read as gaps between
    // beams.
    const float edge =
        smoothstep(0.0f, 0.1f, float(beam)) * smoothstep(0.0f, 0.1f, float(0.8 - beam));
    return {lerp(hex(0x1a110c), hex(0x2c1d14), edge), {0, 1, 0}};
}

// Oak panels up to the dado rail, red damask above them, a carved cornice under the ceiling.
Surface wallAt(HallPoint at, HallPoint normal, bool back)
{
    // The back wall is patterned along X, the side walls along Z; adding 400 keeps the back wall's
    // coordinate positive so fmod never goes negative.
    const double along = back ? at.x + 400 : at.z;
    Color albedo;
    // Below the dado rail at y = 18 (larger Y is lower).
    if (at.y > 18) {
        const double panel = std::fmod(along, 40.0) / 40.0;
        // h runs from 0 at the rail to 1 at the floor.
        const double h = (at.y - 18) / (hallFloor - 18);
        // The smallest of the four edge ramps, so frame is 0 on a panel's borders and 1 in its
        // middle.
        const float frame = std::min(
            {smoothstep(0.0f, 0.1f, float(panel)), smoothstep(0.0f, 0.1f, float(1 - panel)),
             smoothstep(0.05f, 0.15f, float(h)), smoothstep(0.0f, 0.12f, float(1 - h))});
        albedo = lerp(hex(0x2e1c12), hex(0x46301c), frame) *
                 (0.85f + 0.3f * fbm(float(along) / 3.0f, float(at.y) / 25.0f, 3, 407));
        // The top 5% of the panelling, y from 18 to about 20.35, is the rail itself, painted flat
        // and lighter.
        if (h < 0.05) {
            albedo = hex(0x6a4a2c);
        }
    } else if (at.y > -55) {
        // The damask drinks most of the light.
        const float motif = fbm(float(along) / 6.0f, float(at.y) / 8.0f, 3, 409);
        albedo = lerp(hex(0x2e1416), hex(0x3c1a1c), smoothstep(0.45f, 0.6f, motif));
    } else {
        // The cornice above y = -55: bands 4 units tall, each brightening from 0.8 to 1.2 times
        // the base colour.
        albedo = hex(0x4a301c) * (0.8f + 0.4f * float(std::fmod(std::abs(at.y), 4.0) / 4.0));
    }
    return {albedo, normal};
}

// Reflections of the lights run towards us along the polished floor.
Color withReflections(Color floor, int px, int py)
{
    Color c = floor;
    for (const HallLight& light : kLights) {
        // Mirror image of the light through the floor plane: a candle at y = 30 reflects at 2 × 65
        // − 30 = 100.
        const QPointF mirror = project({light.at.x, 2 * hallFloor - light.at.y, light.at.z});
        // The glint widens the further below the mirrored light the pixel lies and spreads 60
        // pixels vertically, so each reflection is a tall streak.
        const double dx = (px - mirror.x()) / (6.0 + 0.04 * (py - mirror.y()));
        const double dy = (py - mirror.y()) / 60.0;
        const float glint = float(std::exp(-dx * dx - dy * dy));
        // Each light adds at most 8% of its colour.
        c = c + light.colour * (glint * 0.08f);
    }
    return c;
}

// The ray from the eye through a pixel meets the floor, the ceiling or a side wall where it has
// come that surface's distance from the eye's axis; a ray that meets none of them first ends on
// the back wall.
Color roomAt(int px, int py)
{
    // Each s is the factor that brings the ray's back-wall point towards the eye until it reaches
    // one surface: right wall, left wall, floor, ceiling. The largest is the nearest hit, and 1 is
    // the back wall. For pixel (320, 330), sf = 2 and the others are at most 0, so the floor is
    // hit at z = 300.
    const double sx = (px - hallEye.x()) / hallHalfWidth;
    const double sl = (hallEye.x() - px) / hallHalfWidth;
    const double sf = (py - hallEye.y()) / hallFloor;
    const double sc = (hallEye.y() - py) / -hallCeiling;
    const double s = std::max({1.0, sx, sl, sf, sc});
    // The hit point: pixel offset from the eye divided by s, at depth hallFar / s.
    const HallPoint at{(px - hallEye.x()) / s, (py - hallEye.y()) / s, hallFar / s};
    Surface surface;
    // s is always one of the candidates, so exact comparison finds which surface won; ties go to
    // floor, then ceiling, then back wall.
    if (s == sf) {
        surface = floorAt(at);
    } else if (s == sc) {
        surface = ceilingAt(at);
    } else if (s == 1.0) {
        surface = wallAt(at, {0, 0, -1}, true);
    } else {
        // The left wall's normal points right, into the room, and the right wall's points left.
        surface = wallAt(at, s == sl ? HallPoint{1, 0, 0} : HallPoint{-1, 0, 0}, false);
    }
    // 1.25 is an overall exposure gain.
    const Color c = surface.albedo * hallLighting(at, surface.normal) * 1.25f;
    // Only the floor pixels get reflections.
    return s == sf ? withReflections(c, px, py) : c;
}

// A frame on a side wall, from zNear to zFar, on the left wall for side -1 and the right for 1.
struct Portrait {
    double zNear;
    double zFar;
    double side;
    std::uint32_t seed;
};

// Three frames down each side at matching depths; each seed fixes one portrait's content.
const Portrait kPortraits[] = {
    {160, 230, -1, 411}, {300, 350, -1, 412}, {470, 510, -1, 413},
    {160, 230, 1, 414},  {300, 350, 1, 415},  {470, 510, 1, 416},
};

// Each canvas is a dark, loosely painted landscape or seated figure, chosen by its seed.
void paintPortrait(QPainter& p, const Portrait& portrait)
{
    const double zNear = portrait.zNear;
    const double zFar = portrait.zFar;
    // The portrait lies flat in its wall's plane, so its corners differ only in Y and Z.
    const double x = portrait.side * hallHalfWidth;
    const double top = -44;
    const double bottom = 6;
    const HallPoint centre{x, (top + bottom) / 2, (zNear + zFar) / 2};
    // Lit once at its centre, with the normal pointing into the room, and that one light is
    // applied to the whole portrait.
    const Color light = hallLighting(centre, {-portrait.side, 0, 0}) * 1.3f;
    // The frame reaches 4 units beyond the canvas on every side; the canvas is painted over it.
    const QPainterPath frame = quad({x, top - 4, zNear - 4}, {x, top - 4, zFar + 4},
                                    {x, bottom + 4, zFar + 4}, {x, bottom + 4, zNear - 4});
    const QPainterPath canvas =
        quad({x, top, zNear}, {x, top, zFar}, {x, bottom, zFar}, {x, bottom, zNear});
    fillGradient(p, frame, project({x, top, zNear}), project({x, bottom, zFar}),
                 hex(0xa07c3c) * light, hex(0x4a3414) * light);
    // The two draws must stay in this order: the first picks the kind of picture, the second the
    // ground colour, both fixed by the seed.
    Random rng(portrait.seed);
    const bool landscape = rng.uniform() < 0.5;
    const Color ground = lerp(hex(0x34402f), hex(0x4a3626), float(rng.uniform()));
    fillGradient(p, canvas, project({x, top, zNear}), project({x, bottom, zFar}),
                 ground * light * 1.3f, ground * light * 0.5f);
    p.save();
    // The clip keeps hills and bust inside the canvas; restore removes it before the next
    // portrait.
    p.setClipPath(canvas);
    p.setPen(Qt::NoPen);
    const double mid = (zNear + zFar) / 2;
    const double half = (zFar - zNear) / 2;
    if (landscape) {
        // A pale sky over dark rolling hills.
        const QPainterPath sky =
            quad({x, top, zNear}, {x, top, zFar}, {x, -18, zFar}, {x, -18, zNear});
        fillGradient(p, sky, project({x, top, mid}), project({x, -18, mid}), hex(0x5a6a78) * light,
                     hex(0xb09060) * light);
        QPainterPath hills;
        hills.moveTo(project({x, -14, zNear}));
        // Hill points are fractions of the half-length from the canvas's middle, so the hills
        // scale with the frame.
        hills.quadTo(project({x, -30, mid - half * 0.3}), project({x, -16, mid + half * 0.2}));
        hills.quadTo(project({x, -22, mid + half * 0.7}), project({x, -12, zFar}));
        hills.lineTo(project({x, bottom, zFar}));
        hills.lineTo(project({x, bottom, zNear}));
        hills.closeSubpath();
        p.fillPath(hills, toQColor(hex(0x1e2418) * light));
    } else {
        QPainterPath bust = quad({x, -10, mid - half * 0.7}, {x, -10, mid + half * 0.7},
                                 {x, bottom, mid + half * 0.9}, {x, bottom, mid - half * 0.9});
        p.fillPath(bust, toQColor(hex(0x18120f) * light));
        QPainterPath head = quad({x, -30, mid - half * 0.22}, {x, -30, mid + half * 0.22},
                                 {x, -12, mid + half * 0.2}, {x, -12, mid - half * 0.2});
        p.fillPath(head, toQColor(hex(0x5a4030) * light));
    }
    p.restore();
}

void paintFarPortrait(QPainter& p)
{
    // Hung one unit in front of the back wall, where the scale 600 / 599 is almost exactly 1, so
    // the ellipse radii below are given straight in pixels.
    const QPainterPath frame = quad({-22, -50, 599}, {22, -50, 599}, {22, 4, 599}, {-22, 4, 599});
    const QPainterPath canvas = quad({-18, -46, 599}, {18, -46, 599}, {18, 0, 599}, {-18, 0, 599});
    const Color lit = hallLighting({0, -20, 599}, {0, 0, -1}) * 1.3f;
    p.fillPath(frame, toQColor(hex(0x8a6a30) * lit));
    fillGradient(p, canvas, project({0, -46, 599}), project({0, 0, 599}), hex(0x40503e) * lit,
                 hex(0x1e241c) * lit);
    p.setBrush(toQColor(hex(0x17110e) * lit));
    p.setPen(Qt::NoPen);
    p.drawEllipse(project({0, 0, 599}), 14, 16);
    p.setBrush(toQColor(hex(0x5a4434) * lit));
    p.drawEllipse(project({0, -24, 599}), 5, 7);
}

// The table top stands 22 units above the floor; the table runs from z = 280 to 540.
constexpr double tableTop = hallFloor - 22;
constexpr double tableNear = 280;
constexpr double tableFar = 540;

void paintChairs(QPainter& p)
{
    const double top = tableTop;
    // Five pairs, at z = 500, 454, 408, 362 and 316, painted far to near so nearer chairs cover
    // farther ones.
    for (double z = tableFar - 40; z >= tableNear; z -= 46) {
        for (const double side : {-1.0, 1.0}) {
            const double inner = side * 30;
            const double outer = side * 46;
            const HallPoint lightAt{side * 38, 40, z + 9};
            const Color lit = hallLighting(lightAt, {-side, -0.3, -0.2}) * 0.8f;
            // Leg width is hallFar / z pixels, at least 1: 1.2 for the farthest pair, about 1.9
            // for the nearest.
            p.setPen(QPen(toQColor(hex(0x1a0f0a) * lit), std::max(1.0, 2.0 * hallFar / z / 2)));
            for (const double lx : {inner, outer}) {
                for (const double lz : {z, z + 18}) {
                    p.drawLine(project({lx, top + 6, lz}), project({lx, hallFloor, lz}));
                }
            }
            p.setPen(Qt::NoPen);
            // Seat 5 units below the table top; the back stands 2 units in from the seat's outer
            // edge and rises 39 units above it.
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
}

void paintTable(QPainter& p)
{
    const double top = tableTop;
    const Color lit = hallLighting({0, top, 400}, {0, -1, 0}) * 1.4f;
    // Only the near legs are drawn, before the board so it covers their tops.
    for (const double lx : {-22.0, 22.0}) {
        const QPainterPath leg =
            quad({lx - 2, top, tableNear + 6}, {lx + 2, top, tableNear + 6},
                 {lx + 2, hallFloor, tableNear + 6}, {lx - 2, hallFloor, tableNear + 6});
        p.fillPath(leg, toQColor(hex(0x150c08)));
    }
    const QPainterPath board = quad({-26, top, tableNear}, {26, top, tableNear},
                                    {26, top, tableFar}, {-26, top, tableFar});
    fillGradient(p, board, project({0, top, tableFar}), project({0, top, tableNear}),
                 hex(0x2a1810) * lit, hex(0x4a2a18) * lit);
    // A 4-unit front face along the board's near edge.
    const QPainterPath edge = quad({-26, top, tableNear}, {26, top, tableNear},
                                   {26, top + 4, tableNear}, {-26, top + 4, tableNear});
    p.fillPath(edge, toQColor(hex(0x1a0e08)));
}

void paintCandelabra(QPainter& p)
{
    for (const HallLight& light : kLights) {
        // Only the table-centre lights (x = 0) are candelabra; the wall lamps show only as glows.
        if (light.at.x != 0) {
            continue;
        }
        const QPointF base = project({0, tableTop, light.at.z});
        const QPointF flame = project(light.at);
        // Pixel scale at the candelabrum's depth, so stem, crossbar and candles shrink with
        // distance.
        const double s = hallFar / light.at.z;
        p.setPen(QPen(toQColor(hex(0x8a7048)), std::max(1.0, 1.2 * s)));
        p.drawLine(base, flame + QPointF(0, 2 * s));
        p.drawLine(flame + QPointF(-6 * s, 2 * s), flame + QPointF(6 * s, 2 * s));
        p.setPen(Qt::NoPen);
        // Three candles 6 units apart on the crossbar, each a wax rectangle under its flame.
        for (const double dx : {-6.0, 0.0, 6.0}) {
            const QPointF f = flame + QPointF(dx * s, -1.5 * s);
            p.setBrush(toQColor(hex(0xf2ead8)));
            p.drawRect(QRectF(f.x() - 0.6 * s, f.y() + 0.5 * s, 1.2 * s, 3 * s));
            p.setBrush(toQColor(hex(0xffe6a0)));
            p.drawEllipse(f, 0.7 * s, 1.4 * s);
        }
    }
}

void paintFurnishings(QImage& image)
{
    // One painter for all furnishings; each piece covers those painted before it.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Portrait& portrait : kPortraits) {
        paintPortrait(p, portrait);
    }
    paintFarPortrait(p);
    // Chairs first, so the table overlaps those beside it.
    paintChairs(p);
    paintTable(p);
    paintCandelabra(p);
}

void paintLightGlows(QImage& image)
{
    for (const HallLight& light : kLights) {
        const double s = hallFar / light.at.z;
        // Glows go on after the furnishings so they spread over the flames; their radius is 7
        // units at the light's depth.
        addGlow(image, project(light.at), 7 * s, 7 * s, light.colour * 0.45f, 0.5);
    }
}

// She stands at the head of the table, in figure units of 1.2 pixels from a point between her
// feet.
const Joints<QPointF> kStanding = {
    .head = {0, -130},
    .neck = {0, -117},
    .shoulder = {{-12, -110}, {12, -110}},
    .elbow = {{-16, -84}, {16, -84}},
    .hand = {{-15, -60}, {16, -61}},
    .hip = {{-8, -61}, {8, -61}},
    .knee = {{-8, -31}, {8, -31}},
    .foot = {{-9, -2}, {9, -2}},
};

// Lit warmly from behind and faintly from the door, and dimmed with the rest of the room.
const Lighting kCandlelit = {.towardsLight = {0.3, -1},
                             .level = 0.72f,
                             .tint = hex(0xffe2c0),
                             .rim = hex(0xffc070),
                             .rimStrength = 0.6f};

void paintYelva(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Painted before the figure so she stands on her shadow.
    paintGroundShadow(p, {392, 412}, 16, 60, 100, 0.35);
    // Figure units are 1.2 pixels from the screen point between her feet; kStanding's negative Y
    // rises up her body, putting her head near y = 256.
    constexpr double scale = 1.2;
    const QPointF origin(390, 412);
    const Pose pose = {.joints =
                           mapJoints(kStanding, [&](QPointF q) { return origin + q * scale; }),
                       .headRadius = 9.5 * scale,
                       .toes = {0, 0.35}};
    paintFigure(p, pose, Outfit::Winter, kCandlelit);
}

} // namespace

QImage paintHall(const Backdrop& texts)
{
    // Order matters: room pixels, furnishings, glows, figure, vignette, texts, then grain last so
    // it covers the texts too.
    QImage image = blank(640, 468);
    // Every pixel is replaced by the lit surface its ray meets; the existing colour is ignored.
    shadeAll(image, [](int x, int y, Color) { return roomAt(x, y); });
    paintFurnishings(image);
    paintLightGlows(image);
    paintYelva(image);
    vignette(image, 0.55, {320, 300});
    settleTexts(image, texts);
    addGrain(image, 421, 0.03);
    return image;
}

} // namespace paint
