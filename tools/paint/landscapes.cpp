// The outdoor pictures: the winter pool and the three mountain views used on buttons.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"
#include "figure.h"
#include "legibility.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

// Shades each pixel inside area as drifted snow, blending from shadow to lit by the local slope of
// the drifts.
void paintSnowField(QImage& image, const QPainterPath& area, std::uint32_t seed, Color lit,
                    Color shadow)
{
    const QImage mask = maskOf(image.size(), area);
    shade(image, mask, [&](int x, int y, Color) {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        // Drifts are long low waves; their lee sides take the sky's blue.
        const float drift = fbm(fx / 90.0f, fy / 22.0f, 4, seed);
        // The drift noise 3 pixels lower minus here, a slope estimate: where the noise rises
        // downwards the snow brightens, elsewhere it falls into shadow.
        const float ddy = fbm(fx / 90.0f, (fy + 3) / 22.0f, 4, seed) - drift;
        // Base brightness 0.72, sharpened by the slope times 9 and nudged by drift height, then
        // clamped to 0..1 for the blend.
        const float light = clamp01(0.72f + ddy * 9.0f + (drift - 0.5f) * 0.4f);
        Color c = lerp(shadow, lit, light);
        const float sparkle = hashUnit(x, y, seed + 9);
        // About 0.15% of pixels become pure white glints; seed + 9 keeps their pattern apart from
        // the drifts.
        if (sparkle > 0.9985f) {
            c = Color{1, 1, 1};
        }
        return c;
    });
}

void paintHouse(QPainter& p)
{
    // save and restore keep the antialiasing and pen changes from reaching the caller's later
    // drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The gable end faces the low sun on the left; the long side lies in soft shade.
    const QPolygonF front({QPointF(432, 178), QPointF(476, 138), QPointF(520, 178),
                           QPointF(520, 238), QPointF(432, 238)});
    const QPolygonF side(
        {QPointF(520, 178), QPointF(606, 170), QPointF(606, 231), QPointF(520, 238)});
    QPainterPath frontPath;
    frontPath.addPolygon(front);
    QPainterPath sidePath;
    sidePath.addPolygon(side);
    // The gable end is painted lighter than the long side.
    fillGradient(p, frontPath, {432, 150}, {520, 238}, hex(0xc4432f), hex(0x8f2a20));
    fillGradient(p, sidePath, {520, 170}, {606, 235}, hex(0x7d2620), hex(0x5a1a17));
    // Vertical boards.
    p.setPen(QPen(toQColor(hex(0x6b1f19), 0.7f), 1.0));
    for (double x = 437; x < 520; x += 6) {
        // Each board starts under the roof line, which drops 40 pixels over the 44 from the ridge
        // at x = 476 to the eaves; at x = 437 it starts near y = 175.5.
        p.drawLine(QPointF(x, 140 + std::abs(x - 476) * 40.0 / 44.0), QPointF(x, 238));
    }
    p.setPen(QPen(toQColor(hex(0x4a1512), 0.7f), 1.0));
    for (double x = 526; x < 606; x += 6) {
        // Side boards follow its receding edges: the top rises 8 pixels and the bottom 7 across
        // the 86-pixel width.
        const double t = (x - 520) / 86.0;
        p.drawLine(QPointF(x, 178 - 8 * t), QPointF(x, 238 - 7 * t));
    }
    p.setPen(Qt::NoPen);
    // Windows: white frames, warm light inside.
    auto window = [&](QPolygonF pane, Color glow) {
        QPainterPath path;
        path.addPolygon(pane);
        path.closeSubpath();
        p.setPen(QPen(toQColor(hex(0xf2efe6)), 2.2));
        QLinearGradient g(pane.boundingRect().topLeft(), pane.boundingRect().bottomRight());
        g.setColorAt(0, toQColor(glow * 1.1f));
        g.setColorAt(1, toQColor(glow * 0.6f));
        p.setBrush(g);
        p.drawPath(path);
        const QPointF c = pane.boundingRect().center();
        p.setPen(QPen(toQColor(hex(0xf2efe6)), 1.2));
        p.drawLine(QPointF(c.x(), pane.boundingRect().top()),
                   QPointF(c.x(), pane.boundingRect().bottom()));
        p.drawLine(QPointF(pane.boundingRect().left(), c.y()),
                   QPointF(pane.boundingRect().right(), c.y()));
        p.setPen(Qt::NoPen);
    };
    window(QPolygonF(QRectF(449, 194, 18, 20)), hex(0xf0b75c));
    window(QPolygonF(QRectF(486, 194, 18, 20)), hex(0xe8a94e));
    window(QPolygonF(QRectF(468, 156, 14, 14)), hex(0xd89a48));
    // The two side windows are cool blue rather than lamplit.
    window(QPolygonF({QPointF(534, 191), QPointF(552, 189), QPointF(552, 210), QPointF(534, 212)}),
           hex(0x6f8fb0));
    window(QPolygonF({QPointF(578, 186), QPointF(594, 185), QPointF(594, 205), QPointF(578, 207)}),
           hex(0x6a88a8));
    // A chimney and its thin smoke.
    QPainterPath chimney;
    // Painted before the roof snow, which then covers the chimney's base.
    chimney.addRect(QRectF(548, 124, 10, 26));
    fillGradient(p, chimney, {548, 124}, {558, 124}, hex(0x8a5a48), hex(0x4d3128));
    // Snow lies thick on the roof and hangs over the eaves.
    QPainterPath roofSide;
    // The side slope's snow; its curved corners round off the eaves so the snow seems to hang over
    // them.
    roofSide.moveTo(476, 133);
    roofSide.lineTo(566, 127);
    roofSide.lineTo(614, 170);
    roofSide.quadTo(612, 177, 604, 176);
    roofSide.lineTo(522, 184);
    roofSide.quadTo(516, 182, 518, 177);
    roofSide.closeSubpath();
    fillGradient(p, roofSide, {540, 127}, {560, 184}, hex(0xf6f8fc), hex(0xb8c8dc));
    QPainterPath roofFront;
    // The front roof reaches past both walls, to 424 and 524 against 432 and 520, forming
    // overhanging eaves.
    roofFront.moveTo(476, 131);
    roofFront.lineTo(424, 181);
    roofFront.quadTo(426, 186, 432, 185);
    roofFront.lineTo(476, 143);
    roofFront.lineTo(520, 185);
    roofFront.quadTo(526, 184, 524, 179);
    roofFront.closeSubpath();
    fillGradient(p, roofFront, {424, 131}, {524, 185}, hex(0xffffff), hex(0xcfdcea));
    QPainterPath capSnow;
    capSnow.addEllipse(QPointF(553, 124), 7, 3);
    p.fillPath(capSnow, toQColor(hex(0xf4f7fb)));
    p.restore();
}

void paintPoolWater(QImage& image, const QPainterPath& pool)
{
    const QImage mask = maskOf(image.size(), pool);
    shade(image, mask, [&](int x, int y, Color) {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        // Deep water darkens towards the viewer, who looks more steeply into it.
        const float t = smoothstep(226.0f, 468.0f, fy);
        Color c = lerp(hex(0x3d86b4), hex(0x1d5a82), smoothstep(0.0f, 0.2f, t));
        c = lerp(c, hex(0x103a5c), smoothstep(0.15f, 0.7f, t));
        c = lerp(c, hex(0x061a30), smoothstep(0.72f, 0.9f, t));
        // Long ripples catch the sky in thin bright lines.
        const float ripple = fbm(fx / 60.0f, fy / 2.6f, 3, 71);
        // Ripple highlights fade towards the viewer with 1 − t.
        c = c + hex(0x4f7fa0) * (smoothstep(0.62f, 0.8f, ripple) * 0.35f * (1.0f - t));
        // A faint net of ice crystals just under the surface.
        const CellNoise ice = cellNoise(fx / 40.0f, fy / 13.0f, 73);
        // second − nearest is small only near cell borders, so the brightening traces a net of
        // thin lines.
        c = c + hex(0x3a6f8c) * ((1.0f - smoothstep(0.0f, 0.05f, ice.second - ice.nearest)) * 0.2f);
        // The dark firs on the far bank hang upside down in the water.
        const float trees = fbm(fx / 11.0f, 1.3f, 3, 75);
        const float reflection =
            smoothstep(0.45f, 0.7f, trees) * (1.0f - smoothstep(226.0f, 300.0f, fy));
        c = c * (1.0f - 0.35f * reflection);
        return c;
    });
}

void paintFloe(QPainter& p, QPolygonF shape, double thickness)
{
    QPainterPath top;
    top.addPolygon(shape);
    top.closeSubpath();
    // The side is the top shifted down by the thickness and painted first, so only a rim of that
    // thickness shows below the top.
    QPainterPath side = top.translated(0, thickness);
    p.fillPath(side, toQColor(hex(0x5f9fc4)));
    const QRectF b = shape.boundingRect();
    fillGradient(p, top, b.topLeft(), b.bottomRight(), hex(0xf2fbff), hex(0xaed4ea));
}

} // namespace

QImage paintWinterPool(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    // Sky down to y = 230, just below the pool's far edge; the glow at top left is the low sun
    // that the figure's lighting points towards.
    paintSky(image, 0, 230, hex(0x3f7cc0), hex(0xe2edf6), 11, 0.7f);
    addGlow(image, {70, 30}, 150, 100, hex(0xfff1d2), 0.45);

    // Ranges are painted far to near so the nearer one covers the farther.
    Range far;
    far.seed = 21;
    far.peaks = {{40, 70, 0.6, 0.7},   {150, 38, 0.75, 0.55}, {285, 72, 0.6, 0.8},
                 {395, 44, 0.7, 0.55}, {530, 66, 0.55, 0.7},  {640, 50, 0.6, 0.6}};
    far.foot = 205;
    far.haze = hex(0xcfdcec);
    far.hazeAmount = 0.38f;
    far.snowReach = 0.75f;
    paintRange(image, far);

    Range near;
    near.seed = 22;
    near.peaks = {
        {-20, 118, 0.5, 0.5}, {210, 128, 0.45, 0.6}, {455, 112, 0.5, 0.45}, {660, 122, 0.5, 0.5}};
    near.foot = 218;
    near.craggy = 5;
    near.haze = hex(0xd6e2ee);
    near.hazeAmount = 0.12f;
    near.snowReach = 0.6f;
    near.rockShade = hex(0x34405a);
    paintRange(image, near);

    // The snow field the whole scene stands on.
    QPainterPath field;
    // The field's top edge lies between y = 204 and 214, under the forest belt and the house.
    field.moveTo(0, 212);
    field.cubicTo(160, 204, 330, 214, 640, 206);
    field.lineTo(640, 468);
    field.lineTo(0, 468);
    field.closeSubpath();
    paintSnowField(image, field, 31, hex(0xfbfcff), hex(0xa9bfdc));

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A far belt of forest, faded by distance.
        Random rng(41);
        // Random steps of 5 to 10 pixels and heights of 12 to 30 spread small hazy firs along y ≈
        // 214; seed 41 fixes the belt.
        for (double x = -10; x < 650; x += rng.between(5, 10)) {
            const double h = rng.between(12, 30);
            paintFir(p,
                     {{x, 214 + rng.between(-3, 4)},
                      h,
                      h * 0.42,
                      hex(0x2d4a40),
                      hex(0xeef3fa),
                      0.5f,
                      hex(0xb7c8da),
                      0.45f},
                     static_cast<std::uint32_t>(rng.next()));
        }
        // The house goes over the forest belt, and the bank next over the house's foot.
        paintHouse(p);
        // A drift banked up against the house hides its footing.
        QPainterPath bank;
        bank.moveTo(418, 244);
        bank.cubicTo(450, 228, 560, 226, 625, 236);
        bank.lineTo(625, 248);
        bank.lineTo(418, 248);
        bank.closeSubpath();
        fillGradient(p, bank, {500, 228}, {500, 248}, hex(0xfdfeff), hex(0xd8e4f2));
        // Nearer firs frame the picture on both sides.
        const Fir frames[] = {
            {{18, 262}, 210, 90, hex(0x1f3a30), hex(0xf4f8fc), 0.8f, hex(0xbfd0e0), 0.05f},
            {{-22, 250}, 160, 75, hex(0x22402f), hex(0xf4f8fc), 0.8f, hex(0xbfd0e0), 0.12f},
            {{70, 236}, 110, 48, hex(0x264536), hex(0xf4f8fc), 0.8f, hex(0xbfd0e0), 0.2f},
            {{628, 258}, 200, 84, hex(0x1f3a30), hex(0xf4f8fc), 0.8f, hex(0xbfd0e0), 0.05f},
            {{598, 244}, 120, 52, hex(0x264536), hex(0xf4f8fc), 0.8f, hex(0xbfd0e0), 0.18f},
            {{396, 236}, 62, 28, hex(0x2a4a3a), hex(0xf4f8fc), 0.7f, hex(0xbfd0e0), 0.25f},
        };
        // Consecutive seeds 51 to 56, one per fir in list order, fix each tree's shape.
        std::uint32_t seed = 51;
        for (const Fir& fir : frames) {
            paintFir(p, fir, seed++);
        }
    }

    // The pool: open water, darker towards us, ringed by a snowy coping.
    QPainterPath pool;
    // The pool's far edge is at y = 228; its lower corners at y = 480 and x = 124 and 672 lie
    // outside the 640×468 image, so the water runs out of the picture.
    pool.moveTo(196, 228);
    pool.lineTo(500, 228);
    pool.quadTo(566, 230, 590, 262);
    pool.lineTo(672, 480);
    pool.lineTo(124, 480);
    pool.lineTo(156, 266);
    pool.quadTo(162, 230, 196, 228);
    pool.closeSubpath();
    // The water goes down before the floes and the coping that overlap it.
    paintPoolWater(image, pool);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Floes drift near the edges, leaving the middle open and dark.
        paintFloe(p,
                  QPolygonF({QPointF(512, 262), QPointF(548, 258), QPointF(566, 270),
                             QPointF(540, 284), QPointF(506, 278)}),
                  3);
        paintFloe(p,
                  QPolygonF({QPointF(530, 320), QPointF(580, 312), QPointF(604, 334),
                             QPointF(570, 352), QPointF(524, 342)}),
                  4);
        paintFloe(p,
                  QPolygonF({QPointF(548, 386), QPointF(598, 378), QPointF(626, 402),
                             QPointF(590, 422), QPointF(546, 410)}),
                  5);
        paintFloe(
            p,
            QPolygonF({QPointF(150, 300), QPointF(164, 296), QPointF(166, 318), QPointF(148, 322)}),
            3);
        // The coping: a snowy stone lip with a cold shadow where it meets the water.
        QPen shadowPen(toQColor(hex(0x0b2a44), 0.7f), 5);
        shadowPen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(pool.translated(0, 3), shadowPen);
        QPen lip(toQColor(hex(0xeef4fb)), 5);
        lip.setJoinStyle(Qt::RoundJoin);
        p.strokePath(pool, lip);
        QPen edge(toQColor(hex(0xa8c4e0)), 1.4);
        p.strokePath(pool.translated(0, 2), edge);

        // Footprints lead from the bottom left to where she stands.
        for (int i = 0; i < 7; ++i) {
            // Seven prints from (14, 462) to (92, 408), alternating 6 pixels left and right for
            // the two feet, shrinking from 6×3.2 to 4×2.2 with distance.
            const double t = i / 6.0;
            const QPointF at(20 + 78 * t + (i % 2 ? 6 : -6), 462 - 54 * t);
            QRadialGradient dent(at, 6);
            dent.setColorAt(0, toQColor(hex(0x7088b0)));
            // The dent fades to a transparent edge, so each print blends into the snow.
            dent.setColorAt(1, toQColor(hex(0xc8d6ea), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(dent);
            p.drawEllipse(at, 6 - 2 * t, 3.2 - t);
        }
        // Her shadow is painted before she is, so she covers its start.
        paintGroundShadow(p, {110, 404}, 12, 70, 18, 0.28);

        // Joints are given straight in picture pixels, with no mapping; her feet near y = 397 sit
        // just above the shadow's point.
        const Pose pose = {.joints = {.head = {110, 268},
                                      .neck = {110, 281},
                                      .shoulder = {{99, 287}, {120, 288}},
                                      .elbow = {{96, 313}, {126, 311}},
                                      .hand = {{100, 336}, {131, 331}},
                                      .hip = {{103, 338}, {117, 338}},
                                      .knee = {{101, 369}, {121, 367}},
                                      .foot = {{99, 398}, {124, 396}}},
                           .headRadius = 9,
                           .toes = {1, 0.1}};
        // Light from the upper left, where the sun glow was placed, and a rim in the glow's
        // colour; level and tint keep their defaults.
        const Lighting light = {.towardsLight = {-0.7, -0.7}, .rim = hex(0xfff1d2)};
        paintFigure(p, pose, Outfit::Winter, light);
    }
    // Texts are settled before the grain so the grain covers them too.
    settleTexts(image, texts);
    addGrain(image, 91, 0.035);
    return image;
}

// A small view of three ranges painted back to front, each with a lower foot than the one behind;
// the backdrop texts are not used.
QImage paintMountainRange(const Backdrop&)
{
    QImage image = blank(245, 140);
    // The sky ends at y = 100, where the far range's foot is.
    paintSky(image, 0, 100, hex(0x5f7390), hex(0xc9d2dc), 12, 0.9f);
    Range far;
    far.seed = 61;
    far.peaks = {{20, 46, 0.6, 0.7},  {78, 30, 0.75, 0.6}, {92, 36, 0.8, 0.9},
                 {104, 40, 0.9, 0.7}, {140, 42, 0.6, 0.7}, {186, 38, 0.9, 0.8},
                 {205, 26, 0.7, 0.6}, {232, 38, 0.8, 0.8}};
    far.foot = 100;
    far.craggy = 5;
    far.spurWidth = 8;
    far.fractal = 5;
    far.haze = hex(0xbac6d4);
    far.hazeAmount = 0.4f;
    far.snowReach = 0.8f;
    paintRange(image, far);
    Range mid;
    mid.seed = 62;
    mid.peaks = {{-10, 62, 0.5, 0.6}, {60, 74, 0.7, 0.5},  {84, 80, 0.9, 0.6}, {110, 58, 0.6, 0.55},
                 {128, 66, 0.8, 0.7}, {170, 72, 0.6, 0.7}, {250, 55, 0.6, 0.5}};
    mid.foot = 118;
    mid.craggy = 5;
    mid.spurWidth = 10;
    mid.fractal = 6;
    mid.haze = hex(0xc6d0dc);
    mid.hazeAmount = 0.15f;
    mid.snowReach = 0.75f;
    paintRange(image, mid);
    Range near;
    near.seed = 63;
    near.peaks = {
        {50, 96, 0.45, 0.4}, {78, 104, 0.6, 0.45}, {190, 92, 0.4, 0.5}, {158, 104, 0.5, 0.6}};
    near.foot = 150;
    near.craggy = 4;
    near.spurWidth = 12;
    near.fractal = 6;
    near.hazeAmount = 0.02f;
    near.mistAtFoot = 0.15f;
    near.snowReach = 0.9f;
    paintRange(image, near);
    addGrain(image, 64, 0.03);
    return image;
}

QImage paintPeaksInClouds(const Backdrop&)
{
    // Clouds are layered between ranges: a band from y = 48 to 98 after the far range, then the
    // near range, then a second band from 86 to 140 over its foot.
    QImage image = blank(245, 140);
    paintSky(image, 0, 140, hex(0x54708f), hex(0xd4dde6), 13, 0.5f);
    Range far;
    far.seed = 71;
    far.peaks = {{60, 22, 1.0, 0.9},  {76, 32, 1.1, 1.0},  {92, 40, 1.2, 0.8},
                 {150, 36, 0.9, 1.1}, {168, 46, 1.0, 0.9}, {230, 30, 0.9, 0.9}};
    far.foot = 110;
    far.craggy = 5;
    far.spurWidth = 8;
    far.fractal = 6;
    far.haze = hex(0xc2ccd8);
    far.hazeAmount = 0.25f;
    far.snowReach = 0.55f;
    paintRange(image, far);
    CloudStyle clouds;
    clouds.seed = 72;
    clouds.scaleX = 42;
    clouds.scaleY = 16;
    clouds.cover = 0.5f;
    clouds.softness = 0.2f;
    clouds.thickening = 0.3f;
    clouds.shade = hex(0xa7b3c3);
    paintClouds(image, clouds, QRect(0, 48, 245, 50), 14, 16);
    Range near;
    near.seed = 73;
    near.peaks = {{20, 62, 0.8, 1.0}, {185, 55, 1.0, 0.8}, {215, 70, 1.1, 0.7}};
    near.foot = 150;
    near.craggy = 5;
    near.spurWidth = 9;
    near.fractal = 6;
    near.hazeAmount = 0.05f;
    near.snowReach = 0.45f;
    near.mistAtFoot = 0.3f;
    paintRange(image, near);
    // The style is reused: only seed, cover, vertical scale and thickening change, and the rest
    // carries over from the first band.
    clouds.seed = 74;
    clouds.cover = 0.55f;
    clouds.scaleY = 18;
    clouds.thickening = 0.5f;
    paintClouds(image, clouds, QRect(0, 86, 245, 54), 16, 0);
    addGrain(image, 75, 0.03);
    return image;
}

QImage paintPeakOverClouds(const Backdrop&)
{
    // A dark peak rising out of a sea of cloud under a warm glow low on the right: back range,
    // cloud sea, then the dark peak, whose foot at y = 250 lies inside the clouds.
    QImage image = blank(256, 256);
    paintSky(image, 0, 190, hex(0x2f4f7e), hex(0xf0dcc4), 14, 0.3f);
    addGlow(image, {200, 170}, 90, 40, hex(0xffd7a8), 0.35);
    Range back;
    back.seed = 81;
    back.peaks = {{30, 130, 0.7, 0.6}, {110, 150, 0.6, 0.7}, {215, 118, 0.6, 0.7}};
    back.foot = 200;
    back.craggy = 5;
    back.spurWidth = 9;
    back.fractal = 7;
    back.haze = hex(0xd7d6dc);
    back.hazeAmount = 0.3f;
    back.snowReach = 0.85f;
    back.sunSide = 1;
    paintRange(image, back);
    CloudStyle sea;
    sea.seed = 82;
    sea.scaleX = 44;
    sea.scaleY = 20;
    sea.cover = 0.7f;
    sea.softness = 0.14f;
    sea.thickening = 0.7f;
    sea.lit = hex(0xfff6ec);
    sea.shade = hex(0x9aa4bd);
    paintClouds(image, sea, QRect(0, 168, 256, 88), 18, 0);
    Range dark;
    dark.seed = 83;
    dark.peaks = {{112, 52, 1.15, 0.75},
                  {136, 76, 1.2, 0.8},
                  {168, 98, 1.3, 1.0},
                  {92, 84, 1.0, 1.2},
                  {70, 120, 1.2, 1.0}};
    dark.foot = 250;
    dark.craggy = 9;
    dark.spurWidth = 11;
    dark.fractal = 10;
    dark.snowLit = hex(0xf2e6dc);
    dark.snowShade = hex(0x5d6578);
    dark.rockLit = hex(0x5a4a48);
    dark.rockShade = hex(0x181b26);
    dark.hazeAmount = 0.0f;
    dark.mistAtFoot = 0.0f;
    dark.snowReach = 0.25f;
    dark.snowByAltitude = 0.6f;
    dark.sunSide = 1;
    paintRange(image, dark);
    // The same sea style with a new seed and slightly less cover, in the band y = 196..256, wraps
    // round the dark peak's foot.
    sea.seed = 84;
    sea.cover = 0.62f;
    paintClouds(image, sea, QRect(0, 196, 256, 60), 14, 0);
    addGrain(image, 85, 0.03);
    return image;
}

} // namespace paint
