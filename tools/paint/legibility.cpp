#include "legibility.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "viewer/designs/designs.h"

namespace paint {

namespace {

// Settling aims a little above what every pixel under a text must reach, and for the mean as set
// by kMeanContrastAim, but never beyond what the text colour allows against black or white.
constexpr double kPixelContrastAim = 3.3;
constexpr double kFeatherMax = 14.0;

const rt::FormDesign* const kDesigns[] = {
    &quelmo::designs::form1, &quelmo::designs::form2, &quelmo::designs::form3,
    &quelmo::designs::form4, &quelmo::designs::form5, &quelmo::designs::form6,
};

QRect toRect(rt::PixelBox box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

Backdrop backdropOf(const rt::FormDesign& design)
{
    // The picture's file is the last part of its resource path.
    const QString file = QString::fromLatin1(design.picture).section('/', -1);
    const rt::PixelBox client = rt::clientArea(design);
    Backdrop backdrop{design.name, file, QSize(client.width, client.height), {}};
    for (const rt::ControlDesign& control : design.controls) {
        // Labels are drawn transparently over the picture; text boxes paint their own ground.
        if (control.kind != rt::Kind::Label) {
            continue;
        }
        const rt::Rgb ink = rt::foreColor(control);
        backdrop.areas.push_back({QString::fromLatin1(design.name) + '.' + control.name,
                                  toRect(rt::pixelBox(control)),
                                  QColor(ink.red, ink.green, ink.blue)});
    }
    return backdrop;
}

double textLuminance(const QColor& c)
{
    return luminance(c.rgb());
}

bool needsDark(const QColor& text)
{
    const double l = textLuminance(text);
    return contrast(l, 0.0) > contrast(l, 1.0);
}

QRect visibleBox(const TextArea& area, QSize client)
{
    return area.box.intersected(QRect(QPoint(0, 0), client));
}

double distanceOutside(const QRect& r, int x, int y)
{
    const int dx = std::max({r.left() - x, 0, x - r.right()});
    const int dy = std::max({r.top() - y, 0, y - r.bottom()});
    return std::hypot(dx, dy);
}

// Light in linear units, where scaling a colour scales its luminance by the same factor.
struct LinearRgb {
    double r;
    double g;
    double b;
};

LinearRgb toLinear(QRgb c)
{
    return {srgbToLinear(qRed(c) / 255.0), srgbToLinear(qGreen(c) / 255.0),
            srgbToLinear(qBlue(c) / 255.0)};
}

QRgb fromLinear(LinearRgb c)
{
    auto channel = [](double v) {
        return std::clamp(
            static_cast<int>(std::lround(linearToSrgb(std::clamp(v, 0.0, 1.0)) * 255)), 0, 255);
    };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

double linearLuminance(LinearRgb c)
{
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// Applies a per-pixel change inside the box and, fading with distance, in a margin around it so
// the settled area blends into the scene instead of showing a hard rectangle.
template <typename Change>
void changeAround(QImage& image, const QRect& box, double feather, Change change)
{
    const int margin = static_cast<int>(std::ceil(feather));
    const QRect reach = box.adjusted(-margin, -margin, margin, margin)
                            .intersected(QRect(QPoint(0, 0), image.size()));
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = reach.left(); x <= reach.right(); ++x) {
            const double d = distanceOutside(box, x, y);
            const double w = d <= 0 ? 1.0 : 1.0 - smoothstep(0.0f, float(feather), float(d));
            if (w <= 0) {
                continue;
            }
            line[x] = fromLinear(change(toLinear(line[x]), w));
        }
    }
}

double meanLuminance(const QImage& image, const QRect& box)
{
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            sum += luminance(line[x]);
        }
    }
    return sum / (static_cast<double>(box.width()) * box.height());
}

double featherFor(const Backdrop& backdrop, const TextArea& area)
{
    // Where a light and a dark area nearly touch, the fade must end before it spoils the other.
    double feather = kFeatherMax;
    const QRect mine = visibleBox(area, backdrop.client);
    for (const TextArea& other : backdrop.areas) {
        if (needsDark(other.text) == needsDark(area.text)) {
            continue;
        }
        const QRect theirs = visibleBox(other, backdrop.client);
        const int gapX = std::max({theirs.left() - mine.right(), mine.left() - theirs.right(), 0});
        const int gapY = std::max({theirs.top() - mine.bottom(), mine.top() - theirs.bottom(), 0});
        feather = std::min(feather, std::hypot(gapX, gapY) - 1.0);
    }
    return std::max(feather, 2.0);
}

void settleDark(QImage& image, const QRect& box, double feather, double textLum, double aim)
{
    const double best = contrast(textLum, 0.0) * 0.96;
    const double target = std::min(aim, best);
    const double pixelCap = (textLum + 0.05) / std::min(kPixelContrastAim, best) - 0.05;
    const double meanCap = (textLum + 0.05) / target - 0.05;
    // First tame single bright spots with a soft knee, so highlights roll off instead of clipping.
    changeAround(image, box, feather, [&](LinearRgb c, double w) {
        const double l = linearLuminance(c);
        const double cap = std::exp(std::log(pixelCap) * w);
        const double knee = cap * 0.6;
        if (l <= knee) {
            return c;
        }
        const double soft = knee + (cap - knee) * (1.0 - std::exp(-(l - knee) / (cap - knee)));
        const double k = soft / l;
        return LinearRgb{c.r * k, c.g * k, c.b * k};
    });
    for (int round = 0; round < 8; ++round) {
        const double mean = meanLuminance(image, box);
        if (mean <= meanCap) {
            break;
        }
        const double gain = meanCap / mean * 0.97;
        changeAround(image, box, feather, [&](LinearRgb c, double w) {
            const double k = std::pow(gain, w);
            return LinearRgb{c.r * k, c.g * k, c.b * k};
        });
    }
}

void settleLight(QImage& image, const QRect& box, double feather, double textLum, double aim)
{
    const double best = contrast(textLum, 1.0) * 0.96;
    const double target = std::min(aim, best);
    const double pixelFloor = std::min(kPixelContrastAim, best) * (textLum + 0.05) - 0.05;
    const double meanFloor = target * (textLum + 0.05) - 0.05;
    // Lifting towards white keeps a pixel's hue while raising it over the floor.
    changeAround(image, box, feather, [&](LinearRgb c, double w) {
        const double l = linearLuminance(c);
        const double floor = pixelFloor * w;
        if (l >= floor) {
            return c;
        }
        const double a = (floor - l) / (1.0 - l);
        return LinearRgb{c.r + (1 - c.r) * a, c.g + (1 - c.g) * a, c.b + (1 - c.b) * a};
    });
    for (int round = 0; round < 8; ++round) {
        const double mean = meanLuminance(image, box);
        if (mean >= meanFloor) {
            break;
        }
        const double a = std::min(1.0, (meanFloor - mean) / (1.0 - mean) * 1.1 + 0.002);
        changeAround(image, box, feather, [&](LinearRgb c, double w) {
            const double k = a * w;
            return LinearRgb{c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k};
        });
    }
}

} // namespace

double contrast(double lumA, double lumB)
{
    const double hi = std::max(lumA, lumB);
    const double lo = std::min(lumA, lumB);
    return (hi + 0.05) / (lo + 0.05);
}

const std::vector<Backdrop>& backdrops()
{
    static const std::vector<Backdrop> all = [] {
        std::vector<Backdrop> windows;
        for (const rt::FormDesign* design : kDesigns) {
            windows.push_back(backdropOf(*design));
        }
        return windows;
    }();
    return all;
}

Backdrop backdrop(const QString& file)
{
    for (const Backdrop& b : backdrops()) {
        if (b.file == file) {
            return b;
        }
    }
    return {{}, file, {}, {}};
}

void settleTexts(QImage& image, const Backdrop& backdrop, double aim)
{
    // Labels that share a box and a colour, such as the two halves of a language switch, are
    // settled once: a second pass would darken or lighten the same pixels again.
    std::vector<const TextArea*> settled;
    for (const TextArea& area : backdrop.areas) {
        const bool repeated = std::any_of(settled.begin(), settled.end(), [&](const TextArea* s) {
            return s->box == area.box && s->text == area.text;
        });
        if (repeated) {
            continue;
        }
        settled.push_back(&area);
        const QRect box = visibleBox(area, backdrop.client);
        const double feather = featherFor(backdrop, area);
        const double textLum = textLuminance(area.text);
        if (needsDark(area.text)) {
            settleDark(image, box, feather, textLum, aim);
        } else {
            settleLight(image, box, feather, textLum, aim);
        }
    }
}

std::vector<AreaReport> inspect(const QImage& image, const Backdrop& backdrop)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<AreaReport> reports;
    for (const TextArea& area : backdrop.areas) {
        const QRect box = visibleBox(area, backdrop.client).intersected(rgb.rect());
        const double textLum = textLuminance(area.text);
        double sum = 0;
        long passing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = box.left(); x <= box.right(); ++x) {
                const double l = luminance(line[x]);
                sum += l;
                passing += contrast(l, textLum) >= kReadablePixelContrast ? 1 : 0;
            }
        }
        const double count = static_cast<double>(box.width()) * box.height();
        reports.push_back(
            {area.label, area.box, area.text, contrast(sum / count, textLum), passing / count});
    }
    return reports;
}

} // namespace paint
