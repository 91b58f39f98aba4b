// The pictures deep in the rock: the shaft with the glowing ring and the two flooded ones.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "figure.h"
#include "legibility.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

QPainterPath jaggedBand(double x0, double x1, double top, double bottom, double roughness,
                        std::uint32_t seed)
{
    // A crack or ledge with broken edges: walk along both sides with a little noise.
    QPainterPath path;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const double y = top + (fbm(float(x) / 14.0f, 1.0f, 3, seed) - 0.5) * roughness;
        i == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
    }
    for (int i = steps; i >= 0; --i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const double y = bottom + (fbm(float(x) / 14.0f, 5.0f, 3, seed + 1) - 0.5) * roughness;
        path.lineTo(x, y);
    }
    path.closeSubpath();
    return path;
}

void paintBubbles(QPainter& p, QPointF from, QPointF drift, int count, double size, Color colour,
                  std::uint32_t seed)
{
    Random rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double t = rng.uniform();
        const QPointF at = from + drift * t + QPointF(rng.between(-6, 6), rng.between(-4, 4));
        const double r = size * (0.5 + rng.uniform());
        QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r);
        g.setColorAt(0, toQColor(colour, 0.9f));
        g.setColorAt(0.7, toQColor(colour * 0.6f, 0.35f));
        g.setColorAt(1, toQColor(colour, 0.0f));
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
}

} // namespace

QImage paintShaftRing(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    const QPointF ring(336, 92);
    RockStyle rock;
    rock.seed = 501;
    rock.scale = 55;
    rock.base = hex(0x5a6a80);
    rock.ambient = hex(0x0b0e14);
    rock.jointScale = 45;
    rock.lights = {
        {ring, hex(0xffc878), 110, 1.6},
        {{550, -10}, hex(0xd8e8ff), 90, 1.2},
        {{110, 132}, hex(0xd8f0ff), 60, 0.7},
        {{340, 300}, hex(0x3a4a66), 240, 0.5},
    };
    shadeAll(image, [&](int x, int y, Color) {
        Color c = rockAt(rock, x, y);
        // The shaft curves away at both sides and falls into darkness below.
        const float side = std::abs(float(x) - 340.0f) / 340.0f;
        c = c * (1.0f - 0.45f * side * side);
        return c * (1.0f - 0.85f * smoothstep(300.0f, 468.0f, float(y)));
    });
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Daylight through a cleft at the top, a pale winter sky beyond a broken rock edge.
        QPainterPath cleft = jaggedBand(410, 660, -20, 30, 12, 511);
        fillGradient(p, cleft, {540, 0}, {540, 34}, hex(0xeef4fa), hex(0xd6e4f2));
        p.save();
        p.setClipPath(cleft);
        for (int i = 0; i < 3; ++i) {
            QRadialGradient cloud(QPointF(450 + i * 70, 10 + i * 4), 40);
            cloud.setColorAt(0, toQColor(hex(0xffffff), 0.8f));
            cloud.setColorAt(1, toQColor(hex(0xffffff), 0.0f));
            p.fillRect(QRectF(400, 0, 260, 40), cloud);
        }
        p.restore();
        p.strokePath(cleft, QPen(toQColor(hex(0xf8fbff)), 2.5));
        // A seam of glowing ice across the left wall, with crystals catching its own light.
        QPainterPath seam = jaggedBand(-10, 246, 116, 149, 7, 515);
        // The seam pinches out where it runs into the rock on the right.
        QPainterPath pinch;
        pinch.moveTo(218, 100);
        pinch.cubicTo(236, 118, 236, 146, 218, 166);
        pinch.lineTo(260, 166);
        pinch.lineTo(260, 100);
        pinch.closeSubpath();
        seam = seam.subtracted(pinch);
        QRadialGradient ice(QPointF(110, 132), 150);
        ice.setColorAt(0, toQColor(hex(0xffffff)));
        ice.setColorAt(0.7, toQColor(hex(0xfbfeff)));
        ice.setColorAt(1, toQColor(hex(0xb8e0f8)));
        p.fillPath(seam, ice);
        p.save();
        p.setClipPath(seam);
        Random rng(517);
        for (int i = 0; i < 18; ++i) {
            const double x = rng.between(-5, 235);
            QPainterPath facet;
            facet.moveTo(x, 112);
            facet.lineTo(x + rng.between(4, 10), 133);
            facet.lineTo(x + rng.between(-2, 3), 152);
            facet.lineTo(x - rng.between(3, 8), 133);
            facet.closeSubpath();
            p.fillPath(facet, toQColor(hex(0xe2f4ff), 0.35f));
        }
        p.restore();
        // An iron rod holds the ring from the rock above.
        p.setPen(QPen(toQColor(hex(0x2a2420)), 4));
        p.drawLine(QPointF(ring.x(), 0), QPointF(ring.x(), ring.y() - 14));
        p.setPen(QPen(toQColor(hex(0x6a5a48)), 1.2));
        p.drawLine(QPointF(ring.x() - 1.5, 0), QPointF(ring.x() - 1.5, ring.y() - 14));
    }
    // The ice and the daylight glow a little into the rock around them.
    addGlow(image, {110, 132}, 130, 9, hex(0xb8e4ff), 0.5);
    addGlow(image, {540, 24}, 140, 8, hex(0xd8e8ff), 0.4);
    // The ring's light blooms softly around it before it is drawn itself.
    addGlow(image, ring, 70, 40, hex(0xffb860), 0.55);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPen outer(toQColor(hex(0xb86a20)), 9);
        p.setPen(outer);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring, 46, 15);
        QPen core(toQColor(hex(0xffe2a0)), 5);
        p.setPen(core);
        p.drawEllipse(ring, 46, 15);
        QPen hot(toQColor(hex(0xfffbe8)), 1.8);
        p.setPen(hot);
        p.drawArc(QRectF(ring.x() - 46, ring.y() - 16, 92, 30), 200 * 16, 140 * 16);

        // Yelva hangs from the ring's near rim, arms up, boots dangling over the drop.
        const Pose pose = {.joints = {.head = {336, 134},
                                      .neck = {336, 146},
                                      .shoulder = {{324, 150}, {349, 150}},
                                      .elbow = {{318, 128}, {355, 128}},
                                      .hand = {{320, 106}, {352, 106}},
                                      .hip = {{329, 203}, {345, 203}},
                                      .knee = {{327, 238}, {348, 236}},
                                      .foot = {{324, 272}, {352, 268}}},
                           .headRadius = 9.5,
                           .farSide = 0,
                           .toes = {0.25, 0.9}};
        const Lighting light = {.towardsLight = {0, -1},
                                .level = 0.85f,
                                .tint = hex(0xffe0b8),
                                .rim = hex(0xffc878),
                                .rimStrength = 0.7f};
        paintFigure(p, pose, Outfit::Winter, light);
        // Her mittens close over the front of the ring.
        QPen front(toQColor(hex(0xffe2a0)), 5);
        p.setPen(front);
        p.drawArc(QRectF(ring.x() - 46, ring.y() - 15, 92, 30), 250 * 16, 40 * 16);
    }
    // Tiny glints of frost catch the light near the ring and the cleft.
    {
        Random rng(521);
        for (int i = 0; i < 60; ++i) {
            const QPointF at(rng.between(230, 460), rng.between(20, 160));
            addGlow(image, at, 1.2, 1.2, hex(0xfff0d0), rng.between(0.2, 0.6));
        }
    }
    settleTexts(image, texts);
    addGrain(image, 523, 0.03);
    return image;
}

QImage paintUnderwaterShaft(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    // The shaft is seen from below; its walls run up to a square of daylight at the top right.
    const QPointF vanish(552, 60);
    const double halfW = 70;
    const double halfH = 50;
    // Courses of stone between the swimmer and the opening; equal steps in depth crowd together
    // in the picture as they recede, which is what makes the walls read as a deep shaft.
    const double courses = 26;
    // Grey and green texts need water that is nearly black, so the light fades out around them;
    // the others stand out on any dark water.
    std::vector<QRect> darkBoxes;
    for (const TextArea& area : texts.areas) {
        if (luminance(area.text.rgb()) < 0.5) {
            darkBoxes.push_back(area.box);
        }
    }
    auto openness = [&](double x, double y) {
        double nearest = 1e9;
        for (const QRect& r : darkBoxes) {
            const double dx = std::max({r.left() - x, 0.0, x - r.right()});
            const double dy = std::max({r.top() - y, 0.0, y - r.bottom()});
            nearest = std::min(nearest, std::hypot(dx, dy));
        }
        return smoothstep(0.0f, 34.0f, float(nearest));
    };
    const Color water = hex(0x020705);
    const Color stoneBase = hex(0x06110c);
    const Color mortar = hex(0x010403);
    const Color lightTint = hex(0x3c9868);
    shadeAll(image, [&](int x, int y, Color) {
        const double dx = (x - vanish.x()) / halfW;
        const double dy = (y - vanish.y()) / halfH;
        const double r = std::max(std::abs(dx), std::abs(dy));
        if (r < 1.0) {
            return Color{};
        }
        const float open = openness(x, y);
        const bool sideWall = std::abs(dx) > std::abs(dy);
        const double pxPerR = sideWall ? halfW : halfH;
        const double depth = courses * (1.0 - 1.0 / r);
        const int course = static_cast<int>(depth);
        const float inCourse = float(depth - course);
        // A joint is about a pixel and a half wide wherever it is, so it neither vanishes in the
        // distance nor swells into a gutter close by.
        const float courseJoint = clamp01(float(1.4 / (r * r / courses * pxPerR)));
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
        Color stone = stoneBase * (tone * grit * (1.0f + lip));
        stone = lerp(mortar, stone, joint);
        const float wallLight = sideWall ? 0.9f : (dy < 0 ? 0.75f : 1.0f);
        stone = stone * wallLight;
        // Rippling light thrown down from the surface, strongest on the stones near the top.
        const float nearTop = float(std::exp(-(r - 1.0) * 1.1));
        const float ripples = caustic(u * 1.6f, v * 1.2f, 14.0f, 535);
        Color lit = stone + lightTint * (ripples * nearTop * (0.05f + 0.2f * open));
        // Close to the opening the water itself glows, hiding the farthest courses in haze.
        const float haze = float(std::exp(-(r - 1.0) * 5.0));
        lit = lerp(lit, hex(0x7cd0a0), haze * (0.15f + 0.75f * open));
        // Shafts of light fan out from the opening and die away long before the texts.
        const double angle = std::atan2(dy * halfH, dx * halfW);
        const float streak = smoothstep(0.5f, 0.78f, fbm(float(angle * 7.0), 0.5f, 3, 537));
        const float reach = float(std::exp(-(r - 1.0) * 0.8));
        lit = lit + lightTint * (streak * reach * (0.05f + 0.3f * open));
        // The rim of the opening melts into the light rather than cutting a dark frame round it.
        lit = lerp(lit, hex(0xa8e8c0), float(std::exp(-(r - 1.0) * 60.0)));
        // A soft green light scattered by the water around the swimmer.
        const double gx = (x - 545.0) / 70.0;
        const double gy = (y - 345.0) / 85.0;
        const float halo = float(std::exp(-(gx * gx + gy * gy)));
        lit = lit + hex(0x1e5a3c) * (halo * open * 0.6f);
        return lerp(water, lit, 0.85f + 0.15f * grit);
    });
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The opening: bright water under the open sky, crossed by wavering caustic lines.
        const QRectF opening(vanish.x() - halfW, vanish.y() - halfH, halfW * 2, halfH * 2);
        QRadialGradient sky(vanish, halfW * 1.2);
        sky.setColorAt(0, toQColor(hex(0xf0fff0)));
        sky.setColorAt(0.6, toQColor(hex(0xb8f0c8)));
        sky.setColorAt(1, toQColor(hex(0x6ac49a)));
        p.fillRect(opening, sky);
    }
    {
        QImage mask = makeLayer(640, 468);
        QPainter m(&mask);
        m.fillRect(QRectF(vanish.x() - halfW, vanish.y() - halfH, halfW * 2, halfH * 2), Qt::white);
        m.end();
        shade(image, mask, [&](int x, int y, Color under) {
            return under + hex(0xffffff) * (caustic(float(x), float(y), 40.0f, 535) * 0.3f);
        });
    }
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Motes drifting in the water catch the light: brighter where the water is open, barely
        // there over the texts.
        Random rng(541);
        for (int i = 0; i < 420; ++i) {
            const QPointF at(rng.between(0, 640), rng.between(0, 468));
            const double size = rng.between(0.4, 1.3);
            const float bright = float(rng.between(0.3, 1.0));
            const float open = openness(at.x(), at.y());
            const float alpha = bright * (0.1f + 0.5f * open);
            p.setBrush(toQColor(hex(0x6ab88c), alpha));
            p.drawEllipse(at, size, size);
        }
    }
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Yelva swims up towards the light, arms reaching over her head.
        const Pose pose = {.joints = {.head = {546, 272},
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
        const Lighting light = {.towardsLight = {0.1, -1},
                                .level = 0.75f,
                                .tint = hex(0xa8e0b8),
                                .rim = hex(0xd8ffe0),
                                .rimStrength = 0.8f};
        paintFigure(p, pose, Outfit::Swimming, light);
        paintBubbles(p, {550, 255}, {8, -26}, 9, 2.2, hex(0xd8ffe8), 537);
        paintBubbles(p, {590, 330}, {6, -60}, 5, 1.8, hex(0xb8e8cc), 543);
        paintBubbles(p, {470, 400}, {-4, -90}, 5, 1.6, hex(0xb8e8cc), 547);
    }
    settleTexts(image, texts, 4.9);
    addGrain(image, 539, 0.03);
    return image;
}

QImage paintUnderwaterPassage(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    RockStyle wall;
    wall.seed = 551;
    wall.scale = 70;
    wall.base = hex(0x5a7a62);
    wall.ambient = hex(0x0a1a14);
    wall.jointScale = 34;
    wall.jointDepth = 0.2f;
    wall.lights = {{{240, 120}, hex(0x9ae0b0), 260, 0.9}, {{520, 260}, hex(0x6ac090), 200, 0.6}};
    shadeAll(image, [&](int x, int y, Color) {
        const float fy = static_cast<float>(y);
        Color c = rockAt(wall, x, y);
        // The passage was built: courses of big blocks, worn and uneven, show through the rock.
        const float course = (fy + 6.0f * fbm(float(x) / 50.0f, 0.5f, 2, 555)) / 38.0f;
        const int row = static_cast<int>(std::floor(course));
        const float inRow = course - float(row);
        const float blockPos = (float(x) + float(row % 2) * 37.0f) / 74.0f;
        const float inBlock = blockPos - std::floor(blockPos);
        const float joint =
            std::min({smoothstep(0.0f, 0.06f, inRow), smoothstep(0.0f, 0.06f, 1 - inRow),
                      smoothstep(0.0f, 0.03f, inBlock), smoothstep(0.0f, 0.03f, 1 - inBlock)});
        c = c * (0.45f + 0.55f * joint) *
            (0.85f + 0.3f * hashUnit(static_cast<int>(std::floor(blockPos)), row, 556));
        // Water thickens into green murk with depth and distance.
        const Color murk = lerp(hex(0x3a8a6a), hex(0x04120c), smoothstep(40.0f, 440.0f, fy));
        c = lerp(c, murk, 0.45f);
        return c * (1.0f - 0.8f * smoothstep(360.0f, 468.0f, fy));
    });
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A dark side opening in the passage wall.
        QPainterPath arch;
        arch.moveTo(20, 420);
        arch.lineTo(20, 250);
        arch.quadTo(20, 200, 70, 200);
        arch.quadTo(120, 200, 120, 250);
        arch.lineTo(120, 420);
        arch.closeSubpath();
        QLinearGradient dark(70, 200, 70, 420);
        dark.setColorAt(0, toQColor(hex(0x0c2018)));
        dark.setColorAt(1, toQColor(hex(0x020805)));
        p.fillPath(arch, dark);
        // The ledge: a long stone shelf, its top lit from the surface, its face in shade.
        QPainterPath top;
        top.moveTo(-10, 372);
        top.lineTo(650, 340);
        top.lineTo(650, 356);
        top.lineTo(-10, 390);
        top.closeSubpath();
        fillGradient(p, top, {0, 340}, {0, 390}, hex(0x8ab89a), hex(0x4a7a60));
        QPainterPath face;
        face.moveTo(-10, 390);
        face.lineTo(650, 356);
        face.lineTo(650, 420);
        face.lineTo(-10, 446);
        face.closeSubpath();
        fillGradient(p, face, {0, 370}, {0, 446}, hex(0x2a4a38), hex(0x06140e));
        p.setPen(QPen(toQColor(hex(0x0c1e16), 0.8f), 1.2));
        for (double x = 30; x < 640; x += 58) {
            const double y = 390 - x * 34.0 / 660.0;
            p.drawLine(QPointF(x, y), QPointF(x - 2, y + 50));
        }
    }
    // Dappled light from the waves plays over the ledge's top.
    {
        QImage mask = makeLayer(640, 468);
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        QPainterPath top;
        top.moveTo(-10, 372);
        top.lineTo(650, 340);
        top.lineTo(650, 356);
        top.lineTo(-10, 390);
        top.closeSubpath();
        m.fillPath(top, Qt::white);
        m.end();
        shade(image, mask, [&](int x, int y, Color under) {
            return under + hex(0xd0ffe0) * (caustic(float(x), float(y) * 2.5f, 30.0f, 553) * 0.3f);
        });
    }
    // The surface overhead, seen from below: bright, rippled, mirror-like.
    {
        QImage mask = makeLayer(640, 468);
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        QPainterPath surface;
        surface.moveTo(0, 0);
        surface.lineTo(640, 0);
        for (int x = 640; x >= 0; x -= 8) {
            surface.lineTo(x, 66 + 4 * std::sin(x / 23.0) + 3 * std::sin(x / 9.0));
        }
        surface.closeSubpath();
        m.fillPath(surface, Qt::white);
        m.end();
        boxBlur(mask, 3);
        shade(image, mask, [&](int x, int y, Color) {
            const float fy = static_cast<float>(y);
            Color c = lerp(hex(0xe6f8e8), hex(0x8ccaa8), smoothstep(0.0f, 70.0f, fy));
            c = c + hex(0xffffff) * (caustic(float(x), fy * 3.0f, 45.0f, 557) * 0.3f);
            return c * (0.92f + 0.1f * fbm(float(x) / 12.0f, fy / 4.0f, 3, 559));
        });
    }
    // Slanting shafts of light from the surface.
    {
        QImage rays = makeLayer(640, 468);
        QPainter p(&rays);
        p.setRenderHint(QPainter::Antialiasing);
        Random rng(561);
        for (int i = 0; i < 7; ++i) {
            const double x = rng.between(-40, 600);
            const double w = rng.between(14, 40);
            QPainterPath ray;
            ray.moveTo(x, 60);
            ray.lineTo(x + w, 60);
            ray.lineTo(x + w + 150, 440);
            ray.lineTo(x + 150 - w * 0.5, 440);
            ray.closeSubpath();
            QLinearGradient g(0, 60, 0, 440);
            g.setColorAt(0, toQColor(hex(0xc8ffd8), 0.22f));
            g.setColorAt(1, toQColor(hex(0xc8ffd8), 0.0f));
            p.fillPath(ray, g);
        }
        p.end();
        boxBlur(rays, 8);
        composite(image, rays, 1.0, QPainter::CompositionMode_Screen);
    }
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintGroundShadow(p, {250, 356}, 12, 170, -3, 0.25);
        // Yelva swims along the ledge, arms stretched ahead, legs kicking behind.
        const Pose pose = {.joints = {.head = {386, 284},
                                      .neck = {372, 289},
                                      .shoulder = {{364, 281}, {366, 296}},
                                      .elbow = {{398, 272}, {400, 296}},
                                      .hand = {{428, 270}, {432, 292}},
                                      .hip = {{308, 285}, {310, 297}},
                                      .knee = {{272, 280}, {274, 302}},
                                      .foot = {{238, 274}, {240, 310}}},
                           .headRadius = 10,
                           .farSide = 0,
                           .toes = {-1, 0}};
        const Lighting light = {.towardsLight = {0.2, -1},
                                .level = 0.85f,
                                .tint = hex(0xb8f0c8),
                                .rim = hex(0xe0ffe8),
                                .rimStrength = 0.7f};
        paintFigure(p, pose, Outfit::Swimming, light);
        paintBubbles(p, {392, 270}, {14, -120}, 12, 2.4, hex(0xe0ffe8), 563);
    }
    settleTexts(image, texts);
    addGrain(image, 565, 0.03);
    return image;
}

} // namespace paint
