// The winter pool: a red house and firs under snowy mountains, Yelva at the edge of open water.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"
#include "figure.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

// The sky is painted down to row 230. That is below both mountain feet (205 and 218) and below the
// snow field's top edge (rows 204 to 214), and those are painted afterwards, so no bare canvas
// shows between them.
const Sky kSky = {.bottom = 230,
                  .zenith = hex(0x3f7cc0),
                  .horizon = hex(0xe2edf6),
                  .seed = 11,
                  .cloudiness = 0.7f};

// The far range is painted before kNearRange, so the near peaks cover it wherever they overlap.
// Its heavier haze (0.38 against 0.12) sets it further back.
const Mountains kFarRange = {
    .seed = 21,
    .peaks = {{40, 70, 0.6, 0.7},
              {150, 38, 0.75, 0.55},
              {285, 72, 0.6, 0.8},
              {395, 44, 0.7, 0.55},
              {530, 66, 0.55, 0.7},
              {640, 50, 0.6, 0.6}},
    .foot = 205,
    .haze = hex(0xcfdcec),
    .hazeAmount = 0.38f,
    .snowReach = 0.75f,
};

// Under the clear winter sky the near range's shaded rock turns blue.
const Mountains kNearRange = {
    .seed = 22,
    .peaks = {{-20, 118, 0.5, 0.5},
              {210, 128, 0.45, 0.6},
              {455, 112, 0.5, 0.45},
              {660, 122, 0.5, 0.5}},
    .foot = 218,
    .craggy = 5,
    .colors = {kDaylitMountains.snowLit, kDaylitMountains.snowShade, kDaylitMountains.rockLit,
               hex(0x34405a)},
    .haze = hex(0xd6e2ee),
    .hazeAmount = 0.12f,
    .snowReach = 0.6f,
};

// Fir palettes feed paintFir. The distant one is used by the forest belt and the near one by the
// framing firs.
const FirPalette kDistantFirs = {.snow = hex(0xeef3fa), .haze = hex(0xb7c8da)};
const FirPalette kNearFirs = {.snow = hex(0xf4f8fc), .haze = hex(0xbfd0e0)};

// Nearer firs frame the picture on both sides, and a small one stands by the house.
const Fir kFramingFirs[] = {
    // Base, height, width, needles, and how much snow and haze.
    {{18, 262}, 210, 90, hex(0x1f3a30), 0.8f, 0.05f},
    {{-22, 250}, 160, 75, hex(0x22402f), 0.8f, 0.12f},
    {{70, 236}, 110, 48, hex(0x264536), 0.8f, 0.2f},
    {{628, 258}, 200, 84, hex(0x1f3a30), 0.8f, 0.05f},
    {{598, 244}, 120, 52, hex(0x264536), 0.8f, 0.18f},
    {{396, 236}, 62, 28, hex(0x2a4a3a), 0.7f, 0.25f},
};

// A window on the house. The pane may be skewed. The glow is the base of its fill, brightened by
// 1.1 at the top-left corner and dimmed to 0.6 at the bottom-right.
struct HouseWindow {
    QPolygonF pane;
    Color glow;
};

// Warm light behind the gable's windows; the side windows only mirror the sky.
const HouseWindow kHouseWindows[] = {
    {QPolygonF(QRectF(449, 194, 18, 20)), hex(0xf0b75c)},
    {QPolygonF(QRectF(486, 194, 18, 20)), hex(0xe8a94e)},
    {QPolygonF(QRectF(468, 156, 14, 14)), hex(0xd89a48)},
    {QPolygonF({QPointF(534, 191), QPointF(552, 189), QPointF(552, 210), QPointF(534, 212)}),
     hex(0x6f8fb0)},
    {QPolygonF({QPointF(578, 186), QPointF(594, 185), QPointF(594, 205), QPointF(578, 207)}),
     hex(0x6a88a8)},
};

// One ice floe. The shape is its top face. The thickness is how many pixels down a darker copy is
// shifted to show as its edge.
struct Floe {
    QPolygonF shape;
    double thickness;
};

// Floes drift near the edges, leaving the middle open and dark.
const Floe kFloes[] = {
    {QPolygonF({QPointF(512, 262), QPointF(548, 258), QPointF(566, 270), QPointF(540, 284),
                QPointF(506, 278)}),
     3},
    {QPolygonF({QPointF(530, 320), QPointF(580, 312), QPointF(604, 334), QPointF(570, 352),
                QPointF(524, 342)}),
     4},
    {QPolygonF({QPointF(548, 386), QPointF(598, 378), QPointF(626, 402), QPointF(590, 422),
                QPointF(546, 410)}),
     5},
    {QPolygonF({QPointF(150, 300), QPointF(164, 296), QPointF(166, 318), QPointF(148, 322)}), 3},
};

// The joints are given in canvas pixels. The feet end near y 396 to 398, just above the ground
// shadow centred at (110, 404) in paintYelva.
const Pose kStandingAtThePool = {.joints = {.head = {110, 268},
                                            .neck = {110, 281},
                                            .shoulder = {{99, 287}, {120, 288}},
                                            .elbow = {{96, 313}, {126, 311}},
                                            .hand = {{100, 336}, {131, 331}},
                                            .hip = {{103, 338}, {117, 338}},
                                            .knee = {{101, 369}, {121, 367}},
                                            .foot = {{99, 398}, {124, 396}}},
                                 .headRadius = 9,
                                 .toes = {1, 0.1}};

// The light comes from up and to the left. This matches the glow added at (70, 30) and the lit
// gable on the house's left.
const Lighting kLowSun = {.towardsLight = {-0.7, -0.7}, .rim = hex(0xfff1d2)};

// Builds the pool's closed outline. Its top edge runs at y 228 and its bottom edge at y 480, which
// is below the 468-pixel canvas, so the water runs off the lower edge. The quadTo calls round both
// upper corners. The water mask and the coping both call this, so both follow the same points and
// stay aligned.
QPainterPath poolOutline()
{
    QPainterPath pool;
    pool.moveTo(196, 228);
    pool.lineTo(500, 228);
    pool.quadTo(566, 230, 590, 262);
    pool.lineTo(672, 480);
    pool.lineTo(124, 480);
    pool.lineTo(156, 266);
    pool.quadTo(162, 230, 196, 228);
    pool.closeSubpath();
    return pool;
}

// Fills the ground from its wavy top edge down to row 468 and shades every pixel from noise.
void paintSnowField(QImage& image)
{
    QPainterPath field;
    field.moveTo(0, 212);
    field.cubicTo(160, 204, 330, 214, 640, 206);
    field.lineTo(640, 468);
    field.lineTo(0, 468);
    field.closeSubpath();
    constexpr std::uint32_t seed = 31;
    const Color lit = hex(0xfbfcff);
    const Color shadow = hex(0xa9bfdc);
    shade(image, maskOf(image.size(), field), [&](int x, int y, Color) {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        // Drifts are long low waves; their lee sides take the sky's blue.
        const float drift = fbm(fx / 90.0f, fy / 22.0f, 4, seed);
        // ddy is the change in drift over the next 3 rows down. With drift 0.5 and ddy 0, light is
        // 0.72. With ddy at -0.08, light drops to 0.72 - 0.72 = 0, which gives full shadow.
        const float ddy = fbm(fx / 90.0f, (fy + 3) / 22.0f, 4, seed) - drift;
        const float light = clamp01(0.72f + ddy * 9.0f + (drift - 0.5f) * 0.4f);
        Color c = lerp(shadow, lit, light);
        // Only pixels whose hash is above 0.9985 turn pure white, which gives a sparse scatter of
        // glints.
        const float sparkle = hashUnit(x, y, seed + 9);
        if (sparkle > 0.9985f) {
            c = Color{1, 1, 1};
        }
        return c;
    });
}

// The fixed seed 41 makes the belt come out the same on every run. Every tree draws its values
// from rng in a fixed order, so adding or moving a draw reshuffles the whole belt.
void paintForestBelt(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Random rng(41);
    // The steps of 5 to 10 pixels make the trees overlap. Starting at -10 and ending below 650
    // lets the belt run past both edges of the 640-pixel canvas.
    for (double x = -10; x < 650; x += rng.between(5, 10)) {
        const double height = rng.between(12, 30);
        const auto seed = static_cast<std::uint32_t>(rng.next());
        const double y = 214 + rng.between(-3, 4);
        paintFir(p, {{x, y}, height, height * 0.42, hex(0x2d4a40), 0.5f, 0.45f}, kDistantFirs,
                 seed);
    }
}

// Paints the two wall faces with gradients, then thin vertical board lines over each.
void paintHouseWalls(QPainter& p)
{
    // The gable end faces the low sun on the left; the long side lies in soft shade.
    QPainterPath front;
    front.addPolygon(QPolygonF({QPointF(432, 178), QPointF(476, 138), QPointF(520, 178),
                                QPointF(520, 238), QPointF(432, 238)}));
    QPainterPath side;
    side.addPolygon(
        QPolygonF({QPointF(520, 178), QPointF(606, 170), QPointF(606, 231), QPointF(520, 238)}));
    fillGradient(p, front, {432, 150}, {520, 238}, hex(0xc4432f), hex(0x8f2a20));
    fillGradient(p, side, {520, 170}, {606, 235}, hex(0x7d2620), hex(0x5a1a17));
    p.setPen(QPen(toQColor(hex(0x6b1f19), 0.7f), 1.0));
    for (double x = 437; x < 520; x += 6) {
        // Each board starts on the roof line. The slope 40/44 matches the gable edge from (476,
        // 138) to (432, 178). At x 437 the line starts at 140 + 39·40/44 ≈ 175.5, just under the
        // eave at 178.
        p.drawLine(QPointF(x, 140 + std::abs(x - 476) * 40.0 / 44.0), QPointF(x, 238));
    }
    p.setPen(QPen(toQColor(hex(0x4a1512), 0.7f), 1.0));
    for (double x = 526; x < 606; x += 6) {
        // t runs from 0 at x 520 to 1 at x 606, so the board ends sink by 8 at the top and 7 at
        // the bottom, following the side wall's slanted edges. At x 563, t is 0.5 and the line
        // runs from 174 to 234.5.
        const double t = (x - 520) / 86.0;
        p.drawLine(QPointF(x, 178 - 8 * t), QPointF(x, 238 - 7 * t));
    }
    // Puts the painter back into the no-pen state that paintHouse set up before calling this.
    p.setPen(Qt::NoPen);
}

// Fills the pane with a diagonal gradient and frames it with a 2.2-wide pen. It then draws two
// 1.2-wide bars crossing at the centre of the bounding box.
void paintHouseWindow(QPainter& p, const HouseWindow& window)
{
    const QRectF bounds = window.pane.boundingRect();
    QPainterPath path;
    path.addPolygon(window.pane);
    path.closeSubpath();
    p.setPen(QPen(toQColor(hex(0xf2efe6)), 2.2));
    QLinearGradient g(bounds.topLeft(), bounds.bottomRight());
    g.setColorAt(0, toQColor(window.glow * 1.1f));
    g.setColorAt(1, toQColor(window.glow * 0.6f));
    p.setBrush(g);
    p.drawPath(path);
    const QPointF c = bounds.center();
    p.setPen(QPen(toQColor(hex(0xf2efe6)), 1.2));
    p.drawLine(QPointF(c.x(), bounds.top()), QPointF(c.x(), bounds.bottom()));
    p.drawLine(QPointF(bounds.left(), c.y()), QPointF(bounds.right(), c.y()));
    p.setPen(Qt::NoPen);
}

// The chimney is filled first so the roof side covers its lower part. The front roof goes over the
// side roof, and the cap is drawn last on the chimney's top edge.
void paintHouseRoof(QPainter& p)
{
    QPainterPath chimney;
    chimney.addRect(QRectF(548, 124, 10, 26));
    // The gradient runs across the chimney's width, from x 548 to 558.
    fillGradient(p, chimney, {548, 124}, {558, 124}, hex(0x8a5a48), hex(0x4d3128));
    QPainterPath roofSide;
    roofSide.moveTo(476, 133);
    roofSide.lineTo(566, 127);
    roofSide.lineTo(614, 170);
    roofSide.quadTo(612, 177, 604, 176);
    roofSide.lineTo(522, 184);
    roofSide.quadTo(516, 182, 518, 177);
    roofSide.closeSubpath();
    fillGradient(p, roofSide, {540, 127}, {560, 184}, hex(0xf6f8fc), hex(0xb8c8dc));
    QPainterPath roofFront;
    // The front roof is a chevron band. Its outer edge runs from the apex at 131 to the eaves, and
    // its inner edge from 143 to the eave corners, so it is about 12 pixels thick at the ridge.
    roofFront.moveTo(476, 131);
    roofFront.lineTo(424, 181);
    roofFront.quadTo(426, 186, 432, 185);
    roofFront.lineTo(476, 143);
    roofFront.lineTo(520, 185);
    roofFront.quadTo(526, 184, 524, 179);
    roofFront.closeSubpath();
    fillGradient(p, roofFront, {424, 131}, {524, 185}, hex(0xffffff), hex(0xcfdcea));
    QPainterPath chimneyCap;
    chimneyCap.addEllipse(QPointF(553, 124), 7, 3);
    p.fillPath(chimneyCap, toQColor(hex(0xf4f7fb)));
}

// Paints the walls, then the windows over them, then the roof, and finally a snow bank.
void paintHouse(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    paintHouseWalls(p);
    for (const HouseWindow& window : kHouseWindows) {
        paintHouseWindow(p, window);
    }
    paintHouseRoof(p);
    // A drift banked up against the house hides its footing.
    QPainterPath bank;
    // The bank reaches down to 248 and its top curves between about 228 and 236, so it covers the
    // walls' lower edge at 238.
    bank.moveTo(418, 244);
    bank.cubicTo(450, 228, 560, 226, 625, 236);
    bank.lineTo(625, 248);
    bank.lineTo(418, 248);
    bank.closeSubpath();
    fillGradient(p, bank, {500, 228}, {500, 248}, hex(0xfdfeff), hex(0xd8e4f2));
}

// The seeds run from 51 upward in array order, so reordering kFramingFirs changes each fir's
// shape.
void paintFramingFirs(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::uint32_t seed = 51;
    for (const Fir& fir : kFramingFirs) {
        paintFir(p, fir, kNearFirs, seed++);
    }
}

// Shades the pool from a mask of poolOutline, pixel by pixel.
void paintPoolWater(QImage& image)
{
    shade(image, maskOf(image.size(), poolOutline()), [&](int x, int y, Color) {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        // Deep water darkens towards the viewer, who looks more steeply into it.
        const float t = smoothstep(226.0f, 468.0f, fy);
        Color c = lerp(hex(0x3d86b4), hex(0x1d5a82), smoothstep(0.0f, 0.2f, t));
        c = lerp(c, hex(0x103a5c), smoothstep(0.15f, 0.7f, t));
        c = lerp(c, hex(0x061a30), smoothstep(0.72f, 0.9f, t));
        // Dividing y by 2.6 flattens the noise into thin horizontal ripples. The factor (1 - t)
        // fades them out towards the viewer.
        const float ripple = fbm(fx / 60.0f, fy / 2.6f, 3, 71);
        c = c + hex(0x4f7fa0) * (smoothstep(0.62f, 0.8f, ripple) * 0.35f * (1.0f - t));
        const CellNoise ice = cellNoise(fx / 40.0f, fy / 13.0f, 73);
        // Where the gap between the nearest and second-nearest cell values falls under 0.05, the
        // colour is lifted, tracing lines along the cell borders.
        c = c + hex(0x3a6f8c) * ((1.0f - smoothstep(0.0f, 0.05f, ice.second - ice.nearest)) * 0.2f);
        // This noise varies only with x, so it makes vertical bands. These bands darken the water
        // by up to 35%, and the smoothstep on fy fades them out by row 300.
        const float trees = fbm(fx / 11.0f, 1.3f, 3, 75);
        const float reflection =
            smoothstep(0.45f, 0.7f, trees) * (1.0f - smoothstep(226.0f, 300.0f, fy));
        return c * (1.0f - 0.35f * reflection);
    });
}

// Fills a darker copy shifted down by the thickness first, then the top face over it. This leaves
// a band of that many pixels showing below the floe.
void paintFloe(QPainter& p, const Floe& floe)
{
    QPainterPath top;
    top.addPolygon(floe.shape);
    top.closeSubpath();
    p.fillPath(top.translated(0, floe.thickness), toQColor(hex(0x5f9fc4)));
    const QRectF b = floe.shape.boundingRect();
    fillGradient(p, top, b.topLeft(), b.bottomRight(), hex(0xf2fbff), hex(0xaed4ea));
}

// The coping: a snowy stone lip with a cold shadow where it meets the water.
void paintCoping(QPainter& p)
{
    const QPainterPath pool = poolOutline();
    QPen shadow(toQColor(hex(0x0b2a44), 0.7f), 5);
    shadow.setJoinStyle(Qt::RoundJoin);
    p.strokePath(pool.translated(0, 3), shadow);
    QPen lip(toQColor(hex(0xeef4fb)), 5);
    lip.setJoinStyle(Qt::RoundJoin);
    p.strokePath(pool, lip);
    p.strokePath(pool.translated(0, 2), QPen(toQColor(hex(0xa8c4e0)), 1.4));
}

// Footprints lead from the bottom left to where she stands.
void paintFootprints(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // There are seven prints, with t from 0 to 1. x moves from 20 to 98, and the ±6 alternates
    // left and right feet. y rises from 462 to 408. The last print lands at (92, 408), beside the
    // ground shadow.
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        const QPointF at(20 + 78 * t + (i % 2 ? 6 : -6), 462 - 54 * t);
        QRadialGradient dent(at, 6);
        dent.setColorAt(0, toQColor(hex(0x7088b0)));
        dent.setColorAt(1, toQColor(hex(0xc8d6ea), 0));
        p.setBrush(dent);
        // The prints shrink with distance, from 6 × 3.2 to 4 × 2.2. The radial gradient fades to
        // fully transparent at radius 6.
        p.drawEllipse(at, 6 - 2 * t, 3.2 - t);
    }
}

// The water is shaded before the painter is opened, so the floes and the coping land on top of it.
void paintPool(QImage& image)
{
    paintPoolWater(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Floe& floe : kFloes) {
        paintFloe(p, floe);
    }
    paintCoping(p);
}

// Paints the footprints, then the ground shadow under her feet, then the figure over both.
void paintYelva(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintFootprints(p);
    paintGroundShadow(p, {110, 404}, 12, 70, 18, 0.28);
    paintFigure(p, kStandingAtThePool, Outfit::Winter, kLowSun);
}

} // namespace

// Paints the scene back to front on a 640 × 468 canvas, and every later step covers the earlier
// ones. The texts are settled before the grain is added, so the grain covers them too.
QImage paintWinterPool(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    paintSky(image, kSky);
    addGlow(image, {70, 30}, 150, 100, hex(0xfff1d2), 0.45);
    paintMountains(image, kFarRange);
    paintMountains(image, kNearRange);
    paintSnowField(image);
    paintForestBelt(image);
    paintHouse(image);
    paintFramingFirs(image);
    paintPool(image);
    paintYelva(image);
    settleTexts(image, texts);
    addGrain(image, 91, 0.035);
    return image;
}

} // namespace paint
