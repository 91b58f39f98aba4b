// The flooded passage: a built stone corridor under a bright rippled surface, Yelva swimming
// along its ledge.

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "canvas.h"
#include "figure.h"
#include "scenery.h"
#include "scenes.h"

namespace paint {

namespace {

// Paints the passage by building up layers on a 640 by 468 image. Each wall pixel comes from
// wallAt. QPainter then draws the arch and ledge, caustic dapples are added inside the ledge top,
// and the rippled surface is shaded over the top band. Blurred rays are screened over that, and
// the figure comes last before settleTexts and grain. Every layer covers or lightens what came
// before, so changing the order changes the picture. Each noise, hash and random call takes a
// fixed seed.
const RockStyle kRock = {
    .seed = 551,
    .scale = 70,
    .base = hex(0x5a7a62),
    .ambient = hex(0x0a1a14),
    .jointScale = 34,
    .jointDepth = 0.2f,
    .lights = {{{240, 120}, hex(0x9ae0b0), 260, 0.9}, {{520, 260}, hex(0x6ac090), 200, 0.6}}};

// She swims along the ledge, arms stretched ahead, legs kicking behind.
const Pose kSwimmingAlong = {.joints = {.head = {386, 284},
                                        .neck = {372, 289},
                                        .shoulder = {{364, 281}, {366, 296}},
                                        .elbow = {{398, 272}, {400, 296}},
                                        .hand = {{428, 270}, {432, 292}},
                                        .hip = {{308, 285}, {310, 297}},
                                        .knee = {{272, 280}, {274, 302}},
                                        .foot = {{238, 274}, {240, 310}}},
                             .headRadius = 10,
                             .toes = {-1, 0}};

// In image coordinates a negative y points up, so the light comes from above and a little to the
// right.
const Lighting kGreenDaylight = {.towardsLight = {0.2, -1},
                                 .level = 0.85f,
                                 .tint = hex(0xb8f0c8),
                                 .rim = hex(0xe0ffe8),
                                 .rimStrength = 0.7f};

const Bubbles kBreath = {{392, 270}, {14, -120}, 12, 2.4, hex(0xe0ffe8), 563};

// The top of the ledge slopes up to the right, from y 372–390 at the left edge to 340–356 at the
// right. It runs 10 px past both sides of the image so that no antialiased edge shows at the
// borders. paintLedge and paintDapples share this shape, so the dapples fall exactly on it.
QPainterPath ledgeTop()
{
    QPainterPath top;
    top.moveTo(-10, 372);
    top.lineTo(650, 340);
    top.lineTo(650, 356);
    top.lineTo(-10, 390);
    top.closeSubpath();
    return top;
}

// The passage was built: courses of big blocks, worn and uneven, show through the rock, and the
// water thickens into green murk with depth and distance.
Color wallAt(int x, int y)
{
    const float fy = static_cast<float>(y);
    Color c = rockAt(kRock, x, y);
    // Courses are about 38 px tall, and noise on x bends them up or down by a few pixels. Near y =
    // 0 the noise can make row -1, whose shift of -37 still offsets it by half a block.
    const float course = (fy + 6.0f * fbm(float(x) / 50.0f, 0.5f, 2, 555)) / 38.0f;
    const int row = static_cast<int>(std::floor(course));
    const float inRow = course - float(row);
    // Odd rows shift by 37, half the 74 px block width, so the vertical joints stagger like
    // brickwork.
    const float blockPos = (float(x) + float(row % 2) * 37.0f) / 74.0f;
    const float inBlock = blockPos - std::floor(blockPos);
    // joint is 0 on a joint line and 1 inside a block. Horizontal joints ramp over 6% of a course
    // (about 2 px), and vertical joints over 3% of a block (about 2 px).
    const float joint =
        std::min({smoothstep(0.0f, 0.06f, inRow), smoothstep(0.0f, 0.06f, 1 - inRow),
                  smoothstep(0.0f, 0.03f, inBlock), smoothstep(0.0f, 0.03f, 1 - inBlock)});
    // Joints darken to 45%. The hash depends only on the block and row, so each block gets one
    // steady tone.
    c = c * (0.45f + 0.55f * joint) *
        (0.85f + 0.3f * hashUnit(static_cast<int>(std::floor(blockPos)), row, 556));
    // The murk runs from lighter green at y 40 to near black at y 440, and it takes 45% of every
    // pixel.
    const Color murk = lerp(hex(0x3a8a6a), hex(0x04120c), smoothstep(40.0f, 440.0f, fy));
    c = lerp(c, murk, 0.45f);
    // Pixels above y 360 keep their colour. Below that they dim steadily to 20% at the bottom row,
    // y 468.
    return c * (1.0f - 0.8f * smoothstep(360.0f, 468.0f, fy));
}

// The doorway is 100 px wide, with a round top at y 200, and grows darker downwards.
void paintArch(QPainter& p)
{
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
}

void paintLedge(QPainter& p)
{
    fillGradient(p, ledgeTop(), {0, 340}, {0, 390}, hex(0x8ab89a), hex(0x4a7a60));
    QPainterPath face;
    face.moveTo(-10, 390);
    face.lineTo(650, 356);
    face.lineTo(650, 420);
    face.lineTo(-10, 446);
    face.closeSubpath();
    fillGradient(p, face, {0, 370}, {0, 446}, hex(0x2a4a38), hex(0x06140e));
    p.setPen(QPen(toQColor(hex(0x0c1e16), 0.8f), 1.2));
    // A joint line falls every 58 px along the face, starting at the face's top edge, which drops
    // 34 px over 660: at x = 30 it starts at y ≈ 388.5. Each line then runs 50 px down, leaning 2
    // px to the left.
    for (double x = 30; x < 640; x += 58) {
        const double y = 390 - x * 34.0 / 660.0;
        p.drawLine(QPointF(x, y), QPointF(x - 2, y + 50));
    }
}

// The painter ends when this function returns, so its drawing is finished before the later pixel
// shading reads the image.
void paintArchAndLedge(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintArch(p);
    paintLedge(p);
}

void paintDapples(QImage& image)
{
    shade(image, maskOf(image.size(), ledgeTop()), [](int x, int y, Color under) {
        // Stretching y by 2.5 flattens the caustic cells so they lie along the ledge top.
        return under + hex(0xd0ffe0) * (caustic(float(x), float(y) * 2.5f, 30.0f, 553) * 0.3f);
    });
}

// The surface overhead, seen from below: bright, rippled, mirror-like.
void paintSurface(QImage& image)
{
    QPainterPath surface;
    surface.moveTo(0, 0);
    surface.lineTo(640, 0);
    // The edge is sampled every 8 px from right to left, and x = 0 is included because 640 is a
    // multiple of 8. Two sine waves move it by up to 7 px around y 66.
    for (int x = 640; x >= 0; x -= 8) {
        surface.lineTo(x, 66 + 4 * std::sin(x / 23.0) + 3 * std::sin(x / 9.0));
    }
    surface.closeSubpath();
    // The new colour ignores what lay beneath, so the surface covers the wall inside the mask.
    shade(image, maskOf(image.size(), surface, 3), [](int x, int y, Color) {
        const float fy = static_cast<float>(y);
        Color c = lerp(hex(0xe6f8e8), hex(0x8ccaa8), smoothstep(0.0f, 70.0f, fy));
        c = c + hex(0xffffff) * (caustic(float(x), fy * 3.0f, 45.0f, 557) * 0.3f);
        return c * (0.92f + 0.1f * fbm(float(x) / 12.0f, fy / 4.0f, 3, 559));
    });
}

void paintRays(QImage& image)
{
    // The rays go on their own layer so that only they are blurred, and screening can only lighten
    // the scene.
    QImage rays = makeLayer(image.width(), image.height());
    QPainter p(&rays);
    p.setRenderHint(QPainter::Antialiasing);
    Random rng(561);
    // Each of the seven rays starts at y 60 with a width of 14 to 40 px. By y 440 it has slid 150
    // px to the right and widened by half again. Its opacity falls from 0.22 to nothing.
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
    // The layer's painter must end before the layer is blurred and composited.
    p.end();
    boxBlur(rays, 8);
    composite(image, rays, QPainter::CompositionMode_Screen);
}

void paintYelva(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintGroundShadow(p, {250, 356}, 12, 170, -3, 0.25);
    paintFigure(p, kSwimmingAlong, Outfit::Swimming, kGreenDaylight);
    paintBubbles(p, kBreath);
}

} // namespace

QImage paintUnderwaterPassage(const Backdrop& texts)
{
    QImage image = blank(640, 468);
    shadeAll(image, [](int x, int y, Color) { return wallAt(x, y); });
    paintArchAndLedge(image);
    paintDapples(image);
    paintSurface(image);
    paintRays(image);
    paintYelva(image);
    // Text areas are settled only after everything under them is painted, and the grain goes on
    // last.
    settleTexts(image, texts);
    addGrain(image, 565, 0.03);
    return image;
}

} // namespace paint
