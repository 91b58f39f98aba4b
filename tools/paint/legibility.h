#pragma once

// Where each window writes text over its picture, and in which colour, as its design stores it.
// The painter uses this to settle the light and shade under every text, and the checker to prove
// the result readable.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace paint {

struct TextArea {
    QString label; // the window and label, as in Form4.Label15
    QRect box;
    QColor text;
};

struct Backdrop {
    QString window;
    QString file;
    QSize client;
    std::vector<TextArea> areas;
};

// One for each window, in the order of the designs.
const std::vector<Backdrop>& backdrops();
// The window that shows this picture; a picture no window shows, such as a button's, has no texts.
Backdrop backdrop(const QString& file);

// Darkens or lightens the picture under each text just enough, fading out softly around the box.
void settleTexts(QImage& image, const Backdrop& backdrop);
// The same with a lower mean contrast to aim for, still above what reading needs, for a scene
// that is painted dark enough under its texts and should not be darkened any further.
void settleTexts(QImage& image, const Backdrop& backdrop, double aim);

struct AreaReport {
    QString label;
    QRect box;
    QColor text;
    double meanContrast = 0;
    double passing = 0;

    // Reading needs a mean contrast of 4.5, and nearly every pixel at 3 or more.
    bool readable() const { return meanContrast >= 4.5 && passing >= 0.95; }
};

std::vector<AreaReport> inspect(const QImage& image, const Backdrop& backdrop);
double contrast(double lumA, double lumB);

} // namespace paint
