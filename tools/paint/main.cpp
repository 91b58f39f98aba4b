// Paints the program's pictures and icon, and checks that every text placed over a picture stays
// readable. Usage:
//   paint_pictures OUTDIR          write all pictures and the icon into OUTDIR
//   paint_pictures --check DIR     report the contrast under every text and check the file formats

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextStream>
#include <cstdio>

#include "legibility.h"
#include "pictures.h"

namespace {

// Every report goes through this one stream on standard output, so lines from all functions keep
// their order; each Qt::endl flushes it.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Writes the pictures and then the icon in paintedFiles order. It stops at the first file that
// cannot be opened or fully handed to write and returns 1; it returns 0 once all files are
// written.
int writeAll(const QDir& dir)
{
    for (const QString& name : paint::paintedFiles()) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(paint::paintFile(name)) < 0) {
            out() << "cannot write " << file.fileName() << Qt::endl;
            return 1;
        }
        out() << "wrote " << name << Qt::endl;
    }
    return 0;
}
// A plain 24-bit bitmap has a 54-byte header and rows padded to four bytes.
bool checkBitmap(const QString& path, const QImage& image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The length check comes first in the && chain below, so word() is never called on a file
    // shorter than 54 bytes.
    const QByteArray head = file.read(54);
    // Reads a little-endian 16-bit value. Offset 28 holds the bits per pixel, and 30 and 32 are
    // the two halves of the 4-byte compression field, so both must be 0.
    auto word = [&](int at) {
        return static_cast<unsigned>(static_cast<unsigned char>(head[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(head[at + 1])) << 8;
    };
    // Each row takes 3 bytes per pixel, rounded up to a multiple of 4. For 245 by 140 that is 735
    // rounded up to 736, times 140 plus 54, which gives 103094 bytes.
    const qint64 expected =
        54 + static_cast<qint64>((image.width() * 3 + 3) / 4 * 4) * image.height();
    const bool ok = head.size() == 54 && head.startsWith("BM") && word(28) == 24 && word(30) == 0 &&
                    word(32) == 0 && file.size() == expected;
    out() << QString("%1  %2x%3  %4 bytes (expected %5)  24-bit uncompressed: %6")
                 .arg(QFileInfo(path).fileName(), -24)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(file.size())
                 .arg(expected)
                 .arg(ok ? "yes" : "NO")
          << Qt::endl;
    return ok;
}

int checkAll(const QDir& dir)
{
    bool ok = true;
    for (const QString& name : paint::pictureFiles()) {
        const QImage image(dir.filePath(name));
        // Because ok comes last, each readable picture is still checked and printed after an
        // earlier failure; an unreadable one gets no line.
        ok = !image.isNull() && checkBitmap(dir.filePath(name), image) && ok;
    }
    out() << Qt::endl
          << QString("%1 %2 %3 %4 %5 %6")
                 .arg("picture", -24)
                 .arg("label", -14)
                 .arg("box", -22)
                 .arg("text", -10)
                 .arg("mean contrast", 14)
                 .arg("pixels >= 3", 12)
          << Qt::endl;
    for (const paint::Backdrop& backdrop : paint::backdrops()) {
        const QImage image(dir.filePath(backdrop.file));
        if (image.isNull()) {
            out() << "cannot read " << backdrop.file << Qt::endl;
            ok = false;
            continue;
        }
        // One line per text area, listing its box, text colour, mean contrast and the percentage
        // of pixels at contrast 3 or more. Any unreadable area makes the whole run fail.
        for (const paint::AreaReport& report : paint::inspect(image, backdrop)) {
            const bool pass = report.readable();
            ok = ok && pass;
            const QRect& b = report.box;
            out() << QString("%1 %2 %3 %4 %5 %6 %7")
                         .arg(backdrop.file, -24)
                         .arg(report.label, -14)
                         .arg(QString("(%1,%2) %3x%4")
                                  .arg(b.x())
                                  .arg(b.y())
                                  .arg(b.width())
                                  .arg(b.height()),
                              -22)
                         .arg(report.text.name(), -10)
                         .arg(report.meanContrast, 14, 'f', 2)
                         .arg(QString::number(report.passing * 100, 'f', 1) + " %", 12)
                         .arg(pass ? "ok" : "FAIL")
                  << Qt::endl;
        }
    }
    // The icon must hold exactly three images, and each must decode; the size of each is printed.
    QImageReader reader(dir.filePath(paint::kIconFile));
    out() << Qt::endl << paint::kIconFile << ": " << reader.imageCount() << " images:";
    const int count = reader.imageCount();
    ok = ok && count == 3;
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        out() << " " << image.width() << "x" << image.height();
        ok = ok && !image.isNull();
    }
    out() << Qt::endl << (ok ? "all checks pass" : "SOME CHECKS FAIL") << Qt::endl;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Image plugins, which the icon check needs, are found through the application object.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A single argument that does not start with "--" names the output directory, which is created
    // together with any missing parents.
    if (args.size() == 2 && !args[1].startsWith("--")) {
        QDir dir(args[1]);
        if (!dir.exists() && !QDir().mkpath(args[1])) {
            out() << "cannot create " << args[1] << Qt::endl;
            return 1;
        }
        return writeAll(dir);
    }
    if (args.size() == 3 && args[1] == "--check") {
        return checkAll(QDir(args[2]));
    }
    // Exit codes: 2 for wrong usage, 1 for a failed write or check, 0 otherwise.
    std::fputs("usage: paint_pictures OUTDIR | paint_pictures --check DIR\n", stderr);
    return 2;
}
