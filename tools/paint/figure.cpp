/*
 * Draws a stylised person with QPainter from a Pose, dressed either for winter (jacket, scarf,
 * knitted cap, boots, mittens) or in a dark swimsuit and swim cap. paintFigure is the entry point:
 * it paints parts back to front, so each later part covers the earlier ones. Almost every part is
 * built from two shaded primitives, paintLimb (a tapered capsule) and paintEllipsoid (a ball),
 * with custom paths for the torso and cap. All sizes scale from pose.headRadius, and every colour
 * passes through lit() and the Lighting it is given. paintGroundShadow is separate and draws a
 * soft elliptical shadow at the feet.
 */
#include "figure.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace paint {

namespace {

// Her palette, chosen to stand out warm against snow, stone and green water alike.
constexpr Color kJacket = hex(0xc4562b);
constexpr Color kJacketTrim = hex(0x7a2e18);
constexpr Color kTrousers = hex(0x2c3446);
constexpr Color kBoots = hex(0x4a3020);
constexpr Color kCap = hex(0x1f6f78);
constexpr Color kCapRib = hex(0x16545b);
constexpr Color kPompom = hex(0xf1e6cf);
constexpr Color kScarf = hex(0xe0b443);
constexpr Color kScarfStripe = hex(0x8c2f3a);
constexpr Color kMitten = hex(0x1f6f78);
constexpr Color kSkin = hex(0xe3b28f);
constexpr Color kHair = hex(0x3b2419);
constexpr Color kSwimsuit = hex(0x1d2a33);
constexpr Color kSwimCap = hex(0x2a3e48);

// Scales v to length 1, for example (3,4) to (0.6,0.8). A zero vector returns (0,0) instead of
// dividing by zero, so joints that coincide give zero directions.
QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(0, 0);
}

Color lit(Color base, const Lighting& light, float amount)
{
    return (base * light.tint) * (light.level * amount);
}

// A limb as a tapered capsule, shaded across its width so it reads as round.
void paintLimb(QPainter& painter, QPointF a, QPointF b, double wa, double wb, Color base,
               const Lighting& light)
{
    // The normal is flipped to face towardsLight so the gradient's bright, rim-tinted start falls
    // on the lit edge of the limb.
    const QPointF along = unit(b - a);
    QPointF normal(-along.y(), along.x());
    if (QPointF::dotProduct(normal, light.towardsLight) < 0) {
        normal = -normal;
    }
    // The outline is a quad between the two end widths plus a round cap at each end. WindingFill
    // makes the overlapping caps and quad fill as one area rather than leaving holes where they
    // overlap under the default odd-even rule.
    QPainterPath path;
    path.moveTo(a + normal * (wa / 2));
    path.lineTo(b + normal * (wb / 2));
    path.lineTo(b - normal * (wb / 2));
    path.lineTo(a - normal * (wa / 2));
    path.closeSubpath();
    path.addEllipse(a, wa / 2, wa / 2);
    path.addEllipse(b, wb / 2, wb / 2);
    path.setFillRule(Qt::WindingFill);
    const QPointF mid = (a + b) / 2;
    // The gradient spans the wider end's full width so it covers the whole capsule. Points beyond
    // its ends keep the end colours.
    const double w = std::max(wa, wb) / 2;
    QLinearGradient gradient(mid + normal * w, mid - normal * w);
    // The highlight is blended toward the rim colour by half of rimStrength. The far edge drops to
    // half brightness.
    gradient.setColorAt(
        0.0, toQColor(lerp(lit(base, light, 1.25f), light.rim, light.rimStrength * 0.5f)));
    gradient.setColorAt(0.3, toQColor(lit(base, light, 1.05f)));
    gradient.setColorAt(1.0, toQColor(lit(base, light, 0.5f)));
    painter.fillPath(path, gradient);
}

// A round part such as a hand, the head or the pompom, shaded like a ball lit from the light's
// side.
void paintEllipsoid(QPainter& painter, QPointF c, double rx, double ry, Color base,
                    const Lighting& light)
{
    // The focal point sits half a semi-axis toward the light, so the highlight is off-centre. The
    // radius is 1.2 times the larger semi-axis.
    const QPointF toward = unit(light.towardsLight);
    QRadialGradient gradient(c, std::max(rx, ry) * 1.2,
                             c + QPointF(toward.x() * rx * 0.5, toward.y() * ry * 0.5));
    gradient.setColorAt(0.0, toQColor(lit(base, light, 1.25f)));
    gradient.setColorAt(0.55, toQColor(lit(base, light, 0.95f)));
    gradient.setColorAt(1.0, toQColor(lit(base, light, 0.5f)));
    // These pen and brush settings stay on the painter after return. paintFigure's save and
    // restore contain them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(c, rx, ry);
}

// Thigh and shin taper together. With r=10, the widths run 10.5 at the hip, 8.5 at the knee and
// 6.5 at the ankle.
void paintLeg(QPainter& painter, const Pose& pose, int side, Outfit outfit, const Lighting& light)
{
    const double r = pose.headRadius;
    // Under water she wears a full dark suit, so only her hands and face show skin.
    const Color cloth = outfit == Outfit::Winter ? kTrousers : kSwimsuit;
    paintLimb(painter, pose.joints.hip[side], pose.joints.knee[side], r * 1.05, r * 0.85, cloth,
              light);
    paintLimb(painter, pose.joints.knee[side], pose.joints.foot[side], r * 0.85, r * 0.65, cloth,
              light);
    if (outfit == Outfit::Winter) {
        // Boots: a short shaft and a foot pointing where the toes face.
        const QPointF ankle = pose.joints.foot[side];
        // shin points from ankle to knee, so the boot shaft rises 0.9r up the shin. The foot is
        // drawn after it and overlaps its base.
        const QPointF shin = unit(pose.joints.knee[side] - ankle);
        paintLimb(painter, ankle + shin * r * 0.9, ankle, r * 0.85, r * 0.8, kBoots, light);
        const QPointF toe = ankle + pose.toes * r * 0.9;
        paintLimb(painter, ankle, toe, r * 0.8, r * 0.6, kBoots, light);
    } else {
        // Without boots, the foot is a longer, thinner swimsuit capsule along pose.toes.
        const QPointF ankle = pose.joints.foot[side];
        paintLimb(painter, ankle, ankle + pose.toes * r * 1.1, r * 0.6, r * 0.5, kSwimsuit, light);
    }
}

void paintArm(QPainter& painter, const Pose& pose, int side, Outfit outfit, const Lighting& light)
{
    const double r = pose.headRadius;
    const Color sleeve = outfit == Outfit::Winter ? kJacket : kSwimsuit;
    paintLimb(painter, pose.joints.shoulder[side], pose.joints.elbow[side], r * 0.85, r * 0.72,
              sleeve, light);
    paintLimb(painter, pose.joints.elbow[side], pose.joints.hand[side], r * 0.72, r * 0.6, sleeve,
              light);
    if (outfit == Outfit::Winter) {
        // A darker cuff, then a mitten.
        const QPointF wrist = pose.joints.hand[side] +
                              unit(pose.joints.elbow[side] - pose.joints.hand[side]) * r * 0.5;
        paintLimb(painter, wrist, pose.joints.hand[side], r * 0.68, r * 0.62, kJacketTrim, light);
        paintEllipsoid(painter, pose.joints.hand[side], r * 0.42, r * 0.42, kMitten, light);
    } else {
        // The bare hand is smaller than the mitten: 0.32r against 0.42r.
        paintEllipsoid(painter, pose.joints.hand[side], r * 0.32, r * 0.32, kSkin, light);
    }
}

void paintTorso(QPainter& painter, const Pose& pose, Outfit outfit, const Lighting& light)
{
    const double r = pose.headRadius;
    const QPointF hipMid = (pose.joints.hip[0] + pose.joints.hip[1]) / 2;
    const QPointF shoulderMid = (pose.joints.shoulder[0] + pose.joints.shoulder[1]) / 2;
    // down runs from the shoulder midpoint to the hip midpoint, and across from shoulder 0 to
    // shoulder 1. The outline is laid out along these two directions.
    const QPointF down = unit(hipMid - shoulderMid);
    const QPointF across = unit(pose.joints.shoulder[1] - pose.joints.shoulder[0]);
    // The jacket hangs 0.9r below the hips and flares out 0.25r. The swimsuit ends 0.2r below and
    // tucks in 0.05r.
    const double hemDrop = outfit == Outfit::Winter ? r * 0.9 : r * 0.2;
    const double flare = outfit == Outfit::Winter ? r * 0.25 : -r * 0.05;

    QPainterPath body;
    // The outline curves down from just outside shoulder 0 to the hem and runs straight across to
    // the other side. It then curves up to shoulder 1 and closes with a neckline whose control
    // point lies 0.35r above the shoulder midpoint.
    body.moveTo(pose.joints.shoulder[0] - across * r * 0.3);
    body.cubicTo(pose.joints.shoulder[0] - across * r * 0.45 + down * r * 1.2,
                 pose.joints.hip[0] - across * r * 0.2 - down * r * 0.8,
                 pose.joints.hip[0] - across * flare + down * hemDrop);
    body.lineTo(pose.joints.hip[1] + across * flare + down * hemDrop);
    body.cubicTo(pose.joints.hip[1] + across * r * 0.2 - down * r * 0.8,
                 pose.joints.shoulder[1] + across * r * 0.45 + down * r * 1.2,
                 pose.joints.shoulder[1] + across * r * 0.3);
    body.quadTo(shoulderMid - down * r * 0.35, pose.joints.shoulder[0] - across * r * 0.3);
    body.closeSubpath();

    const Color cloth = outfit == Outfit::Winter ? kJacket : kSwimsuit;
    // side is +1 when shoulder 1 faces the light, so the gradient starts on whichever edge is lit.
    const double side = QPointF::dotProduct(across, light.towardsLight) > 0 ? 1.0 : -1.0;
    const QPointF centre = (hipMid + shoulderMid) / 2;
    // This is half the shoulder span plus 0.4r. With shoulders 30 apart and r=10, that gives
    // 15+4=19.
    const double halfWidth = std::hypot(pose.joints.shoulder[1].x() - pose.joints.shoulder[0].x(),
                                        pose.joints.shoulder[1].y() - pose.joints.shoulder[0].y()) /
                                 2 +
                             r * 0.4;
    QLinearGradient gradient(centre + across * halfWidth * side,
                             centre - across * halfWidth * side);
    gradient.setColorAt(
        0.0, toQColor(lerp(lit(cloth, light, 1.2f), light.rim, light.rimStrength * 0.5f)));
    gradient.setColorAt(0.35, toQColor(lit(cloth, light, 1.0f)));
    gradient.setColorAt(1.0, toQColor(lit(cloth, light, 0.48f)));
    painter.fillPath(body, gradient);

    if (outfit == Outfit::Winter) {
        // The hem band and a zip give the jacket its shape without any fuss.
        painter.save();
        // Clipping to the body lets the hem band be drawn 2r past each hip and still end exactly
        // at the jacket's edges. restore drops the clip and the pens.
        painter.setClipPath(body);
        painter.setPen(QPen(toQColor(lit(kJacketTrim, light, 1.0f)), r * 0.5));
        // The band is 0.5r thick and centred 0.1r above the hem line.
        painter.drawLine(pose.joints.hip[0] - across * r * 2 + down * (hemDrop - r * 0.1),
                         pose.joints.hip[1] + across * r * 2 + down * (hemDrop - r * 0.1));
        painter.setPen(QPen(toQColor(lit(kJacketTrim, light, 0.9f)), r * 0.12));
        // The zip runs from just below the shoulder midpoint down to the hem.
        painter.drawLine(shoulderMid + down * r * 0.2, hipMid + down * hemDrop);
        painter.restore();
    }
}

void paintScarf(QPainter& painter, const Pose& pose, const Lighting& light)
{
    const double r = pose.headRadius;
    const QPointF across = unit(pose.joints.shoulder[1] - pose.joints.shoulder[0]);
    // This down is measured from the neck rather than from the shoulders as in the torso.
    const QPointF down = unit((pose.joints.hip[0] + pose.joints.hip[1]) / 2 - pose.joints.neck);
    // The loop around the neck.
    paintLimb(painter, pose.joints.neck - across * r * 0.75 + down * r * 0.1,
              pose.joints.neck + across * r * 0.75 + down * r * 0.1, r * 0.85, r * 0.85, kScarf,
              light);
    // One end hangs down the chest, striped near its fringe.
    const QPointF top = pose.joints.neck + across * r * 0.35 + down * r * 0.3;
    const QPointF bottom = top + down * r * 2.2 + across * r * 0.2;
    paintLimb(painter, top, bottom, r * 0.6, r * 0.55, kScarf, light);
    // The stripe is centred 70% of the way down the hanging end and painted over it.
    const QPointF stripe = top + (bottom - top) * 0.7;
    paintLimb(painter, stripe - down * r * 0.1, stripe + down * r * 0.12, r * 0.6, r * 0.58,
              kScarfStripe, light);
}

void paintHead(QPainter& painter, const Pose& pose, Outfit outfit, const Lighting& light)
{
    const double r = pose.headRadius;
    // up points from neck to head and side is perpendicular to it. The cap and hair are laid out
    // in this frame, so they tilt with the head.
    const QPointF up = unit(pose.joints.head - pose.joints.neck);
    const QPointF side(-up.y(), up.x());
    if (outfit == Outfit::Winter) {
        // A short bob of hair shows below the cap at the back of the neck.
        paintEllipsoid(painter, pose.joints.head - up * r * 0.35, r * 1.0, r * 0.8, kHair, light);
    }
    paintEllipsoid(painter, pose.joints.head, r * 0.85, r, kSkin, light);

    const Color hat = outfit == Outfit::Winter ? kCap : kSwimCap;
    QPainterPath dome;
    // The dome spans nearly the head's full width. It bulges up through control points 1.2r above
    // and closes along a shallow curve 0.3r up that forms the lower edge.
    dome.moveTo(pose.joints.head - side * r * 0.98 + up * r * 0.05);
    dome.cubicTo(pose.joints.head - side * r * 1.0 + up * r * 1.2,
                 pose.joints.head + side * r * 1.0 + up * r * 1.2,
                 pose.joints.head + side * r * 0.98 + up * r * 0.05);
    dome.quadTo(pose.joints.head + up * r * 0.3,
                pose.joints.head - side * r * 0.98 + up * r * 0.05);
    dome.closeSubpath();
    const QPointF toward = unit(light.towardsLight);
    // The cap's highlight centre is half a radius up and is pushed a further half radius toward
    // the light.
    QRadialGradient gradient(pose.joints.head + up * r * 0.5, r * 1.3,
                             pose.joints.head + up * r * 0.5 + toward * r * 0.5);
    gradient.setColorAt(0.0, toQColor(lit(hat, light, 1.35f)));
    gradient.setColorAt(1.0, toQColor(lit(hat, light, 0.55f)));
    painter.fillPath(dome, gradient);

    if (outfit == Outfit::Winter) {
        // Knitted ribs, a folded brim and a pompom make it a winter cap at a glance.
        painter.save();
        painter.setClipPath(dome);
        // The pen width is kept to at least 1 so the ribs still show on small figures.
        painter.setPen(QPen(toQColor(lit(kCapRib, light, 0.9f)), std::max(1.0, r * 0.1)));
        // Seven ribs, for i = -3 to 3, are spaced 0.28r apart at the base and 0.12r at the top, so
        // they converge over the dome. For i=3 the rib runs from 0.84r out to 0.36r out. All are
        // clipped to the dome.
        for (int i = -3; i <= 3; ++i) {
            const QPointF base = pose.joints.head + side * (r * 0.28 * i) + up * r * 0.1;
            painter.drawLine(base, pose.joints.head + side * (r * 0.12 * i) + up * r * 1.1);
        }
        painter.restore();
        // The brim is drawn after restore, so it is not clipped, and it covers the base of the
        // ribs.
        paintLimb(painter, pose.joints.head - side * r * 0.95 + up * r * 0.2,
                  pose.joints.head + side * r * 0.95 + up * r * 0.2, r * 0.42, r * 0.42, kCapRib,
                  light);
        // The pompom sits 1.12r up, on the top of the dome.
        paintEllipsoid(painter, pose.joints.head + up * r * 1.12, r * 0.42, r * 0.42, kPompom,
                       light);
    }
}

} // namespace

void paintFigure(QPainter& painter, const Pose& pose, Outfit outfit, const Lighting& light)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Back to front: the far limbs, the body, then the near arm over it.
    const int far = pose.farSide;
    const int near = 1 - far;
    // Each call paints over the earlier ones. The torso covers the tops of the legs and the far
    // arm, the head covers the neck or scarf, and the near arm lies over everything.
    paintArm(painter, pose, far, outfit, light);
    paintLeg(painter, pose, far, outfit, light);
    paintLeg(painter, pose, near, outfit, light);
    paintTorso(painter, pose, outfit, light);
    if (outfit == Outfit::Winter) {
        paintScarf(painter, pose, light);
    } else {
        // In the swimsuit there is no scarf, so a skin-coloured neck capsule joins body and head.
        // The head is painted over its top end.
        paintLimb(painter, pose.joints.neck, pose.joints.head, pose.headRadius * 0.6,
                  pose.headRadius * 0.6, kSkin, light);
    }
    paintHead(painter, pose, outfit, light);
    paintArm(painter, pose, near, outfit, light);
    painter.restore();
}

// The painter is moved to feet and rotated, so the shadow extends along local x. A circle of
// radius length/2 is then squashed by width/length, and the gradient squashes with it. For
// example, length 40 and width 10 give a 40 by 10 ellipse starting at the feet.
void paintGroundShadow(QPainter& painter, QPointF feet, double width, double length,
                       double angleDegrees, double opacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(feet);
    painter.rotate(angleDegrees);
    QRadialGradient gradient(QPointF(length / 2, 0), length / 2);
    // Opacity 0.5 gives alpha 127 at the centre and 100 at 70% of the radius, fading to none at
    // the edge.
    gradient.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(255 * opacity)));
    gradient.setColorAt(0.7, QColor(0, 0, 0, static_cast<int>(200 * opacity)));
    gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.scale(1.0, width / length);
    painter.drawEllipse(QPointF(length / 2, 0), length / 2, length / 2);
    painter.restore();
}

} // namespace paint
