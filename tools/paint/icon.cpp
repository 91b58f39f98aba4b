#include "icon.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace paint {

namespace {

// Index 0 stays black: transparent pixels carry it, so the mask alone decides what shows.
const std::array<QRgb, 16> iconPalette = {
    qRgb(0, 0, 0),       qRgb(20, 37, 74),    qRgb(29, 58, 110),   qRgb(44, 81, 144),
    qRgb(63, 111, 176),  qRgb(106, 154, 214), qRgb(169, 196, 230), qRgb(214, 228, 245),
    qRgb(255, 255, 255), qRgb(43, 50, 64),    qRgb(74, 85, 104),   qRgb(113, 125, 146),
    qRgb(255, 213, 74),  qRgb(255, 243, 176), qRgb(196, 150, 40),  qRgb(11, 16, 32),
};
const std::array<QRgb, 2> monoPalette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

void put16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

int rowBytes(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

int nearest(QRgb c, const QRgb* palette, int count)
{
    int best = 0;
    long bestDistance = -1;
    // Index 0 is kept for transparent pixels; opaque ones choose among the rest when there are.
    for (int i = count > 2 ? 1 : 0; i < count; ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// One image of the icon: header with doubled height, palette, colour bits, then the mask.
QByteArray iconImage(const QImage& art, int bits, const QRgb* palette, int colours)
{
    const QImage image = art.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int colourRow = rowBytes(w, bits);
    const int maskRow = rowBytes(w, 1);
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h * 2));
    put16(out, 1);
    put16(out, bits);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(colours));
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        out.append(static_cast<char>(qBlue(palette[i])));
        out.append(static_cast<char>(qGreen(palette[i])));
        out.append(static_cast<char>(qRed(palette[i])));
        out.append('\0');
    }
    QByteArray mask;
    // Rows run bottom-up, as in every device-independent bitmap.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        QByteArray maskBits(maskRow, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            const bool opaque = qAlpha(c) >= 128;
            const int index = opaque ? nearest(c, palette, colours) : 0;
            if (!opaque) {
                maskBits[x / 8] = static_cast<char>(maskBits[x / 8] | (0x80 >> (x % 8)));
            }
            if (bits == 4) {
                const int shift = x % 2 == 0 ? 4 : 0;
                row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
            } else {
                if (index != 0) {
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
                }
            }
        }
        out.append(row);
        mask.append(maskBits);
    }
    out.append(mask);
    return out;
}

QImage reduced(const QImage& large, int size)
{
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The icon's motif, painted large with a transparent surround, to be reduced to icon sizes;
// the two-tone version keeps only shapes that survive being cut down to black and white.
QImage paintIconMotif(int size, bool twoTone)
{
    QImage image = makeLayer(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double s = size;
    QPainterPath disc;
    disc.addEllipse(QPointF(s / 2, s / 2), s * 0.48, s * 0.48);
    if (twoTone) {
        p.fillPath(disc, Qt::black);
    } else {
        QLinearGradient sky(0, 0, 0, s);
        sky.setColorAt(0, toQColor(hex(0x14254a)));
        sky.setColorAt(1, toQColor(hex(0x3f6fb0)));
        p.fillPath(disc, sky);
    }
    p.setClipPath(disc);

    QPainterPath mountain;
    mountain.moveTo(-0.05 * s, 0.95 * s);
    mountain.lineTo(0.44 * s, 0.26 * s);
    mountain.lineTo(0.62 * s, 0.5 * s);
    mountain.lineTo(0.74 * s, 0.4 * s);
    mountain.lineTo(1.05 * s, 0.9 * s);
    mountain.lineTo(1.05 * s, 1.05 * s);
    mountain.lineTo(-0.05 * s, 1.05 * s);
    mountain.closeSubpath();
    QPainterPath snow;
    snow.moveTo(0.44 * s, 0.26 * s);
    snow.lineTo(0.62 * s, 0.5 * s);
    snow.lineTo(0.555 * s, 0.55 * s);
    snow.lineTo(0.5 * s, 0.49 * s);
    snow.lineTo(0.44 * s, 0.58 * s);
    snow.lineTo(0.38 * s, 0.5 * s);
    snow.lineTo(0.3 * s, 0.56 * s);
    snow.closeSubpath();
    QPainterPath smallSnow;
    smallSnow.moveTo(0.74 * s, 0.4 * s);
    smallSnow.lineTo(0.82 * s, 0.53 * s);
    smallSnow.lineTo(0.76 * s, 0.5 * s);
    smallSnow.lineTo(0.7 * s, 0.55 * s);
    smallSnow.lineTo(0.66 * s, 0.47 * s);
    smallSnow.closeSubpath();
    if (twoTone) {
        // In black and white the mountain is an outline, its snow solid and the star bright.
        p.strokePath(mountain,
                     QPen(Qt::white, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(mountain, Qt::black);
        p.fillPath(snow, Qt::white);
        p.fillPath(smallSnow, Qt::white);
    } else {
        QLinearGradient rock(0.3 * s, 0, 0.7 * s, 0);
        rock.setColorAt(0, toQColor(hex(0x717d92)));
        rock.setColorAt(0.45, toQColor(hex(0x4a5568)));
        rock.setColorAt(1, toQColor(hex(0x2b3240)));
        p.fillPath(mountain, rock);
        QLinearGradient snowLight(0.3 * s, 0, 0.62 * s, 0);
        snowLight.setColorAt(0, Qt::white);
        snowLight.setColorAt(0.55, Qt::white);
        snowLight.setColorAt(0.56, toQColor(hex(0xa9c4e6)));
        snowLight.setColorAt(1, toQColor(hex(0xa9c4e6)));
        p.fillPath(snow, snowLight);
        p.fillPath(smallSnow, toQColor(hex(0xd6e4f5)));
    }

    // A four-pointed star above the peak, the evening's first.
    const QPointF star(0.74 * s, 0.22 * s);
    const double r = 0.13 * s;
    QPainterPath sparkle;
    sparkle.moveTo(star + QPointF(0, -r));
    sparkle.quadTo(star, star + QPointF(r, 0));
    sparkle.quadTo(star, star + QPointF(0, r));
    sparkle.quadTo(star, star + QPointF(-r, 0));
    sparkle.quadTo(star, star + QPointF(0, -r));
    sparkle.closeSubpath();
    if (twoTone) {
        p.fillPath(sparkle, Qt::white);
        p.setBrush(Qt::white);
        p.drawEllipse(star, r * 0.3, r * 0.3);
    } else {
        QRadialGradient glow(star, r);
        glow.setColorAt(0, toQColor(hex(0xfff3b0)));
        glow.setColorAt(0.5, toQColor(hex(0xffd54a)));
        glow.setColorAt(1, toQColor(hex(0xc49628)));
        p.fillPath(sparkle, glow);
    }
    p.setClipping(false);
    p.end();
    return image;
}

} // namespace

QByteArray buildIcon()
{
    const QImage colour = paintIconMotif(256, false);
    const QImage mono = paintIconMotif(256, true);
    const std::vector<QByteArray> images = {
        iconImage(reduced(mono, 32), 1, monoPalette.data(), 2),
        iconImage(reduced(colour, 32), 4, iconPalette.data(), 16),
        iconImage(reduced(colour, 16), 4, iconPalette.data(), 16),
    };
    const int sizes[] = {32, 32, 16};
    const int bits[] = {1, 4, 4};
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<int>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.append(static_cast<char>(sizes[i]));
        out.append(static_cast<char>(sizes[i]));
        out.append(static_cast<char>(bits[i] == 1 ? 2 : 16));
        out.append('\0');
        put16(out, 1);
        put16(out, bits[i]);
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images) {
        out.append(image);
    }
    return out;
}

} // namespace paint
