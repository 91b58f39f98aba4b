#pragma once

// Where the program writes text over each background, and in which colour. The painter uses this
// to settle the light and shade under every text, and the checker to prove the result readable.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace paint {

struct TextArea {
    QRect box;
    QColor text;
};

struct Backdrop {
    QString file;
    QSize client;
    std::vector<TextArea> areas;
};

const std::vector<Backdrop>& backdrops();
const Backdrop& backdrop(const QString& file);

// Darkens or lightens the picture under each text just enough, fading out softly around the box.
void settleTexts(QImage& image, const Backdrop& backdrop);
// The same with a lower mean contrast to aim for, still above what reading needs, for a scene
// that is painted dark enough under its texts and should not be darkened any further.
void settleTexts(QImage& image, const Backdrop& backdrop, double aim);

struct AreaReport {
    QRect box;
    QColor text;
    double meanContrast = 0;
    double passing = 0;
};

std::vector<AreaReport> inspect(const QImage& image, const Backdrop& backdrop);
double contrast(double lumA, double lumB);

} // namespace paint
