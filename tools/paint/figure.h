#pragma once

// Yelva, the heroine of every picture: a simple stylised figure built from shaded, tapered limbs,
// dressed either for winter (knitted cap, scarf, jacket, trousers) or for swimming.

#include <QPainter>
#include <QPointF>

#include "canvas.h"

namespace paint {

// Her joints in picture space, or in any space a scene maps into it. Paired joints hold one point
// for each side of her body.
template <typename Point> struct Joints {
    Point head;
    Point neck;
    Point shoulder[2];
    Point elbow[2];
    Point hand[2];
    Point hip[2];
    Point knee[2];
    Point foot[2];
};

// Maps every joint into picture space, for a pose noted in a scene's own coordinates.
template <typename Point, typename Map>
Joints<QPointF> mapJoints(const Joints<Point>& joints, Map map)
{
    Joints<QPointF> out;
    out.head = map(joints.head);
    out.neck = map(joints.neck);
    for (int side = 0; side < 2; ++side) {
        out.shoulder[side] = map(joints.shoulder[side]);
        out.elbow[side] = map(joints.elbow[side]);
        out.hand[side] = map(joints.hand[side]);
        out.hip[side] = map(joints.hip[side]);
        out.knee[side] = map(joints.knee[side]);
        out.foot[side] = map(joints.foot[side]);
    }
    return out;
}

struct Pose {
    Joints<QPointF> joints;
    double headRadius = 10;
    // Which side (0 or 1) is turned away from the viewer and so is painted first.
    int farSide = 0;
    // Points from the feet towards where the toes face, in picture space; zero for toes seen end
    // on.
    QPointF toes{1, 0};
};

struct Lighting {
    QPointF towardsLight{-0.6, -0.8};
    // Scales every colour, so a figure in a dim room is dim without repainting her outfit.
    float level = 1.0f;
    Color tint{1, 1, 1};
    Color rim{1, 1, 1};
    float rimStrength = 0.4f;
};

enum class Outfit { Winter, Swimming };

void paintFigure(QPainter& painter, const Pose& pose, Outfit outfit, const Lighting& light);

// A soft elongated shadow a standing figure throws on the ground.
void paintGroundShadow(QPainter& painter, QPointF feet, double width, double length,
                       double angleDegrees, double opacity);

} // namespace paint
