// The shaft with the glowing ring: Yelva hangs from a ring of light deep in the rock, under a cleft
// of daylight and beside a seam of glowing ice.

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"
#include "figure.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

const QPointF kRing(336, 92);

const RockStyle kRock = {.seed = 501,
                         .scale = 55,
                         .base = hex(0x5a6a80),
                         .ambient = hex(0x0b0e14),
                         .jointScale = 45,
                         .lights = {
                             {kRing, hex(0xffc878), 110, 1.6},
                             {{550, -10}, hex(0xd8e8ff), 90, 1.2},
                             {{110, 132}, hex(0xd8f0ff), 60, 0.7},
                             {{340, 300}, hex(0x3a4a66), 240, 0.5},
                         }};

// She hangs from the ring's near rim, arms up, boots dangling over the drop.
const Pose kHanging = {.joints = {.head = {336, 134},
                                  .neck = {336, 146},
                                  .shoulder = {{324, 150}, {349, 150}},
                                  .elbow = {{318, 128}, {355, 128}},
                                  .hand = {{320, 106}, {352, 106}},
                                  .hip = {{329, 203}, {345, 203}},
                                  .knee = {{327, 238}, {348, 236}},
                                  .foot = {{324, 272}, {352, 268}}},
                       .headRadius = 9.5,
                       .toes = {0.25, 0.9}};

const Lighting kRingLight = {.towardsLight = {0, -1},
                             .level = 0.85f,
                             .tint = hex(0xffe0b8),
                             .rim = hex(0xffc878),
                             .rimStrength = 0.7f};

// A crack or ledge with broken edges: walk along both sides with a little noise.
QPainterPath jaggedBand(double x0, double x1, double top, double bottom, double roughness,
                        std::uint32_t seed)
{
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

// The shaft curves away at both sides and falls into darkness below.
void paintRockWalls(QImage& image)
{
    shadeAll(image, [](int x, int y, Color) {
        Color c = rockAt(kRock, x, y);
        const float side = std::abs(float(x) - 340.0f) / 340.0f;
        c = c * (1.0f - 0.45f * side * side);
        return c * (1.0f - 0.85f * smoothstep(300.0f, 468.0f, float(y)));
    });
}

// Daylight through a cleft at the top, a pale winter sky beyond a broken rock edge.
void paintCleft(QPainter& p)
{
    const QPainterPath cleft = jaggedBand(410, 660, -20, 30, 12, 511);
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
}

// A seam of glowing ice across the left wall, with crystals catching its own light. It pinches
// out where it runs into the rock on the right.
void paintIceSeam(QPainter& p)
{
    QPainterPath pinch;
    pinch.moveTo(218, 100);
    pinch.cubicTo(236, 118, 236, 146, 218, 166);
    pinch.lineTo(260, 166);
    pinch.lineTo(260, 100);
    pinch.closeSubpath();
    const QPainterPath seam = jaggedBand(-10, 246, 116, 149, 7, 515).subtracted(pinch);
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
}

void paintRod(QPainter& p)
{
    p.setPen(QPen(toQColor(hex(0x2a2420)), 4));
    p.drawLine(QPointF(kRing.x(), 0), QPointF(kRing.x(), kRing.y() - 14));
    p.setPen(QPen(toQColor(hex(0x6a5a48)), 1.2));
    p.drawLine(QPointF(kRing.x() - 1.5, 0), QPointF(kRing.x() - 1.5, kRing.y() - 14));
}

void paintCleftSeamAndRod(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintCleft(p);
    paintIceSeam(p);
    paintRod(p);
}

void paintRing(QPainter& p)
{
    p.setPen(QPen(toQColor(hex(0xb86a20)), 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kRing, 46, 15);
    p.setPen(QPen(toQColor(hex(0xffe2a0)), 5));
    p.drawEllipse(kRing, 46, 15);
    p.setPen(QPen(toQColor(hex(0xfffbe8)), 1.8));
    p.drawArc(QRectF(kRing.x() - 46, kRing.y() - 16, 92, 30), 200 * 16, 140 * 16);
}

void paintRingAndYelva(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintRing(p);
    paintFigure(p, kHanging, Outfit::Winter, kRingLight);
    // Her mittens close over the front of the ring, so its near rim is drawn again over them.
    p.setPen(QPen(toQColor(hex(0xffe2a0)), 5));
    p.drawArc(QRectF(kRing.x() - 46, kRing.y() - 15, 92, 30), 250 * 16, 40 * 16);
}

void paintFrostGlints(QImage& image)
{
    Random rng(521);
    for (int i = 0; i < 60; ++i) {
        const double y = rng.between(20, 160);
        const double x = rng.between(230, 460);
        addGlow(image, {x, y}, 1.2, 1.2, hex(0xfff0d0), rng.between(0.2, 0.6));
    }
}

} // namespace

QImage paintShaftRing(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    paintRockWalls(image);
    paintCleftSeamAndRod(image);
    // The ice and the daylight glow a little into the rock around them.
    addGlow(image, {110, 132}, 130, 9, hex(0xb8e4ff), 0.5);
    addGlow(image, {540, 24}, 140, 8, hex(0xd8e8ff), 0.4);
    // The ring's light blooms softly around it before the ring itself is drawn.
    addGlow(image, kRing, 70, 40, hex(0xffb860), 0.55);
    paintRingAndYelva(image);
    paintFrostGlints(image);
    settleTexts(image, texts);
    addGrain(image, 523, 0.03);
    return image;
}

} // namespace paint
