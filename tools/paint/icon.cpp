/*
 * Builds an icon file in the classic ICO layout, byte by byte. A night-sky motif of a disc, a
 * snowy peak and a star is painted at 256 pixels twice, once in colour and once in black and
 * white. Each entry of kEntries picks one of the two, reduces it to its size and matches its
 * pixels to its palette. iconImage turns each result into a bitmap block: a header, a palette,
 * colour rows and a transparency mask. buildIcon puts a directory in front whose offsets find
 * those blocks, in the same order as kEntries.
 */
#include "icon.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"

namespace paint {

namespace {

// Index 0 stays black: transparent pixels carry it, so the mask alone decides what shows.
const std::array<QRgb, 16> kIconPalette = {
    qRgb(0, 0, 0),       qRgb(20, 37, 74),    qRgb(29, 58, 110),   qRgb(44, 81, 144),
    qRgb(63, 111, 176),  qRgb(106, 154, 214), qRgb(169, 196, 230), qRgb(214, 228, 245),
    qRgb(255, 255, 255), qRgb(43, 50, 64),    qRgb(74, 85, 104),   qRgb(113, 125, 146),
    qRgb(255, 213, 74),  qRgb(255, 243, 176), qRgb(196, 150, 40),  qRgb(11, 16, 32),
};
// Black and white; black doubles as the colour stored for transparent pixels.
const std::array<QRgb, 2> kTwoTonePalette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

// A two-colour image for the oldest displays, then sixteen colours at two sizes.
struct IconEntry {
    // Used as both width and height, in pixels.
    int size;
    // Picks the black-and-white motif instead of the colour one.
    bool twoTone;
    std::span<const QRgb> palette;
};

// Keep this order: buildIcon pairs each entry with the image at the same index.
const IconEntry kEntries[] = {
    {32, true, kTwoTonePalette},
    {32, false, kIconPalette},
    {16, false, kIconPalette},
};

// Two colours need 1 bit per pixel; any other palette is written at 4.
int bitsFor(std::span<const QRgb> palette)
{
    return palette.size() == 2 ? 1 : 4;
}

// Appends the low two bytes of v, least significant first.
void put16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

// Appends v as four bytes, least significant first: 40 becomes 28 00 00 00.
void put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

// Rows are padded to a multiple of 4 bytes: 16 pixels take 8 bytes at 4 bits but still 4 bytes at
// 1 bit.
int rowBytes(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

int nearest(QRgb c, std::span<const QRgb> palette)
{
    const int count = static_cast<int>(palette.size());
    int best = 0;
    // -1 marks that no colour has been scored yet.
    long bestDistance = -1;
    // Index 0 is kept for transparent pixels; opaque ones choose among the rest when there are.
    for (int i = count > 2 ? 1 : 0; i < count; ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        // Weighted squared distance that counts green most and blue least; the strict < keeps the
        // lower index on a tie.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// One image of the icon: header with doubled height, palette, colour bits, then the mask.
QByteArray iconImage(const QImage& art, std::span<const QRgb> palette)
{
    const int bits = bitsFor(palette);
    const int colours = static_cast<int>(palette.size());
    const QImage image = art.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int colourRow = rowBytes(w, bits);
    const int maskRow = rowBytes(w, 1);
    QByteArray out;
    // Header: its own size 40, width, height doubled to span colour rows plus mask, one plane, bit
    // depth, no compression, byte count of pixel data, two zero resolutions, colours used and zero
    // important colours.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h * 2));
    put16(out, 1);
    put16(out, bits);
    put32(out, 0);
    // For 16×16 at 4 bits: (8 + 4) × 16 = 192 bytes.
    put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(colours));
    put32(out, 0);
    // Palette entries are stored blue, green, red, then a zero byte.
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
            // Alpha below half counts as transparent: the pixel gets index 0 and a set mask bit,
            // which lets the background show.
            const bool opaque = qAlpha(c) >= 128;
            const int index = opaque ? nearest(c, palette) : 0;
            if (!opaque) {
                maskBits[x / 8] = static_cast<char>(maskBits[x / 8] | (0x80 >> (x % 8)));
            }
            if (bits == 4) {
                // Two pixels per byte, the even one in the high nibble.
                const int shift = x % 2 == 0 ? 4 : 0;
                row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
            } else {
                // At 1 bit, index 1 (white) sets the bit and index 0 leaves it clear.
                if (index != 0) {
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
                }
            }
        }
        out.append(row);
        mask.append(maskBits);
    }
    // All colour rows come first and the whole mask after them, which is why the header's height
    // is doubled.
    out.append(mask);
    return out;
}

QImage reduced(const QImage& large, int size)
{
    // Smooth downscaling; the motif is square, so ignoring aspect ratio does not distort it.
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The icon's motif is painted large with a transparent surround, to be reduced to icon sizes;
// the two-tone version keeps only shapes that survive being cut down to black and white.

// A round night sky that the rest is clipped to.
void paintDisc(QPainter& p, double s, bool twoTone)
{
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
    // The clip stays on the painter, so the mountain and star painted next are cut to the disc;
    // the disc must be painted first.
    p.setClipPath(disc);
}

// A peak with a shoulder to its right, snow on both tops.
void paintMountain(QPainter& p, double s, bool twoTone)
{
    QPainterPath mountain;
    // The outline overshoots 0..1 so its ends and base fall outside the disc's clip.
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
        // In black and white the mountain is an outline and its snow solid.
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
        // A hard step at x ≈ 0.48 s splits the snow into a white sunlit face and a pale blue
        // shaded one.
        QLinearGradient snowLight(0.3 * s, 0, 0.62 * s, 0);
        snowLight.setColorAt(0, Qt::white);
        snowLight.setColorAt(0.55, Qt::white);
        snowLight.setColorAt(0.56, toQColor(hex(0xa9c4e6)));
        snowLight.setColorAt(1, toQColor(hex(0xa9c4e6)));
        p.fillPath(snow, snowLight);
        p.fillPath(smallSnow, toQColor(hex(0xd6e4f5)));
    }
}

// A four-pointed star above the peak, the evening's first.
void paintStar(QPainter& p, double s, bool twoTone)
{
    const QPointF star(0.74 * s, 0.22 * s);
    const double r = 0.13 * s;
    QPainterPath sparkle;
    sparkle.moveTo(star + QPointF(0, -r));
    // Each curve bends through the centre, giving four concave points of radius 0.13 s.
    sparkle.quadTo(star, star + QPointF(r, 0));
    sparkle.quadTo(star, star + QPointF(0, r));
    sparkle.quadTo(star, star + QPointF(-r, 0));
    sparkle.quadTo(star, star + QPointF(0, -r));
    sparkle.closeSubpath();
    if (twoTone) {
        p.fillPath(sparkle, Qt::white);
        p.setBrush(Qt::white);
        // A solid centre dot keeps the thin sparkle visible as white pixels after reduction to 32
        // pixels.
        p.drawEllipse(star, r * 0.3, r * 0.3);
    } else {
        QRadialGradient glow(star, r);
        glow.setColorAt(0, toQColor(hex(0xfff3b0)));
        glow.setColorAt(0.5, toQColor(hex(0xffd54a)));
        glow.setColorAt(1, toQColor(hex(0xc49628)));
        p.fillPath(sparkle, glow);
    }
}

QImage paintIconMotif(int size, bool twoTone)
{
    QImage image = makeLayer(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    paintDisc(p, size, twoTone);
    paintMountain(p, size, twoTone);
    paintStar(p, size, twoTone);
    // Painting is ended before the image is returned.
    p.end();
    return image;
}

} // namespace

QByteArray buildIcon()
{
    // Both motifs are painted once at 256 pixels and reduced for each entry.
    const QImage colour = paintIconMotif(256, false);
    const QImage mono = paintIconMotif(256, true);
    std::vector<QByteArray> images;
    for (const IconEntry& entry : kEntries) {
        images.push_back(
            iconImage(reduced(entry.twoTone ? mono : colour, entry.size), entry.palette));
    }
    QByteArray out;
    // Directory header: reserved 0, type 1 for an icon, then the image count.
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<int>(images.size()));
    // Images start after the 6-byte header and one 16-byte entry each: at 54 for three. The first,
    // 32 pixels at 1 bit, takes 40 + 8 + (4 + 4) × 32 = 304 bytes, so the second starts at 358.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconEntry& entry = kEntries[i];
        // Width and height take one byte each, then the palette's colour count and a reserved
        // zero.
        out.append(static_cast<char>(entry.size));
        out.append(static_cast<char>(entry.size));
        out.append(static_cast<char>(entry.palette.size()));
        out.append('\0');
        put16(out, 1);
        put16(out, bitsFor(entry.palette));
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
