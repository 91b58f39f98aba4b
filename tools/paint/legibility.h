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

// Reading needs a mean contrast of 4.5 under a text, and 3 at nearly every pixel under it.
inline constexpr double kReadableMeanContrast = 4.5;
inline constexpr double kReadablePixelContrast = 3.0;
inline constexpr double kReadablePixelShare = 0.95;
// The mean contrast settling aims for, well above what reading needs.
inline constexpr double kMeanContrastAim = 5.3;

// Darkens or lightens the picture under each text just enough, fading out softly around the box.
// A scene that is painted dark enough under its texts may aim lower, still above what reading
// needs, so it is not darkened any further.
void settleTexts(QImage& image, const Backdrop& backdrop, double aim = kMeanContrastAim);

struct AreaReport {
    QString label;
    QRect box;
    QColor text;
    double meanContrast = 0;
    // The share of pixels under the text at the readable pixel contrast or more.
    double passing = 0;

    bool readable() const
    {
        return meanContrast >= kReadableMeanContrast && passing >= kReadablePixelShare;
    }
};

// One report for each text area, in the order of the backdrop's areas.
std::vector<AreaReport> inspect(const QImage& image, const Backdrop& backdrop);
// The contrast ratio between two relative luminances, from 1 to 21.
double contrast(double lumA, double lumB);

} // namespace paint
