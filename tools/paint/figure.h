#pragma once

// Yelva, the heroine of every picture: a simple stylised figure built from shaded, tapered limbs,
// dressed either for winter (knitted cap, scarf, jacket, trousers) or for swimming.

#include <QPainter>
#include <QPointF>

#include "canvas.h"

namespace paint {

struct Pose {
    QPointF head;
    double headRadius = 10;
    QPointF neck;
    QPointF shoulder[2];
    QPointF elbow[2];
    QPointF hand[2];
    QPointF hip[2];
    QPointF knee[2];
    QPointF foot[2];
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

void drawFigure(QPainter& painter, const Pose& pose, Outfit outfit, const Lighting& light);

// A soft elongated shadow a standing figure throws on the ground.
void drawGroundShadow(QPainter& painter, QPointF feet, double width, double length,
                      double angleDegrees, double opacity);

} // namespace paint
