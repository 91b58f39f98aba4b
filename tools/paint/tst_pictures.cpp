// The committed pictures and icon are exactly what the painter paints, and every label of every
// window stays readable over its picture.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include "legibility.h"
#include "pictures.h"

namespace {

// Checks three things about the painter's output: each painted file matches its committed copy
// byte for byte, each window's picture is one the painter makes, and each label stays readable
// over its committed picture. Each check is data-driven, and its _data slot builds one row per
// item from the paint lists. initTestCase must create the painted folder before any row writes
// there. When a comparison fails, firstDifference finds the first differing byte, pixelAt turns it
// into a pixel for bitmaps, and the message gives the command that repaints the assets.
const QString kAssetDir = QStringLiteral(QUELMO_ASSET_DIR);
const QString kPaintedDir = QStringLiteral(QUELMO_PAINTED_DIR);
// The failure message prints this so the committed assets can be repainted in place.
const QString kRepaintCommand = QStringLiteral(QUELMO_PAINTER) + ' ' + kAssetDir;

// Returns an empty array when the file cannot be opened, so callers treat an empty result, even
// from a real empty file, as unreadable.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the first index where the bytes differ, or the shorter size when one is a prefix of the
// other: "abc" against "abd" gives 2, and "ab" against "abc" also gives 2.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            return i;
        }
    }
    return common;
}

// Names the pixel a byte of an uncompressed 24-bit bitmap belongs to; rows run bottom-up, each
// padded to four bytes.
QString pixelAt(const QByteArray& bitmap, qsizetype offset)
{
    // A bitmap smaller than the 54-byte header, without the "BM" mark, or with the offset inside
    // the header gets no pixel position.
    constexpr int header = 54;
    if (!bitmap.startsWith("BM") || bitmap.size() < header || offset < header) {
        return QStringLiteral("in the header");
    }
    // Width and height are read little-endian from header bytes 18 and 22.
    const int width = qFromLittleEndian<qint32>(bitmap.constData() + 18);
    const int height = qFromLittleEndian<qint32>(bitmap.constData() + 22);
    // The stride rounds three bytes per pixel up to a multiple of four: a width of 5 gives 15, and
    // (15 + 3) / 4 * 4 = 18.
    const qsizetype row = (qsizetype(width) * 3 + 3) / 4 * 4;
    // With width 5 and height 4, offset 54 + 20 lies in stored row 20 / 18 = 1, so y = 4 - 1 - 1 =
    // 2 and x = 20 % 18 / 3 = 0. A padding byte gives an x equal to the width.
    const qsizetype y = height - 1 - (offset - header) / row;
    const qsizetype x = (offset - header) % row / 3;
    return QStringLiteral("at pixel (%1, %2)").arg(x).arg(y);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // mkpath also succeeds when the folder already exists.
    void initTestCase() { QVERIFY(QDir().mkpath(kPaintedDir)); }

    void committedFileIsWhatThePainterPaints_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : paint::paintedFiles()) {
            QTest::newRow(qPrintable(file)) << file;
        }
    }

    // The painted file is left in the build folder, so a difference can be looked at.
    void committedFileIsWhatThePainterPaints()
    {
        QFETCH(QString, file);
        const QByteArray painted = paint::paintFile(file);
        QFile out(QDir(kPaintedDir).filePath(file));
        // A short write counts as a failure, so no partial file is mistaken for the painted one.
        QVERIFY2(out.open(QIODevice::WriteOnly) && out.write(painted) == painted.size(),
                 qPrintable("cannot write " + out.fileName()));
        // Closing first leaves the painted file complete on disk before a failure ends the test.
        out.close();
        const QString committedPath = QDir(kAssetDir).filePath(file);
        const QByteArray committed = readAll(committedPath);
        QVERIFY2(!committed.isEmpty(), qPrintable("cannot read " + committedPath));
        if (painted != committed) {
            const qsizetype at = firstDifference(painted, committed);
            QString where = QStringLiteral("first at byte %1").arg(at);
            // Only bitmaps get a pixel position, and it uses the committed file's header. Other
            // formats report the byte offset only.
            if (file.endsWith(".bmp")) {
                where += ' ' + pixelAt(committed, at);
            }
            QFAIL(qPrintable(QStringLiteral("%1 differs from what the painter paints, %2 (%3 bytes "
                                            "committed, %4 painted; the painted file is %5). "
                                            "Repaint with: %6")
                                 .arg(committedPath, where)
                                 .arg(committed.size())
                                 .arg(painted.size())
                                 .arg(out.fileName(), kRepaintCommand)));
        }
    }

    void windowPictureIsPainted_data()
    {
        QTest::addColumn<QString>("file");
        for (const paint::Backdrop& backdrop : paint::backdrops()) {
            // Each row is tagged with the window's name but carries its file, and the test reads
            // the name back from the tag.
            QTest::newRow(qPrintable(backdrop.window)) << backdrop.file;
        }
    }

    // A window whose picture the painter does not make would get no settling under its texts.
    void windowPictureIsPainted()
    {
        QFETCH(QString, file);
        const QString window = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY2(paint::pictureFiles().contains(file),
                 qPrintable(window + " shows " + file + ", which the painter does not paint"));
    }

    void labelIsReadable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("area");
        for (const paint::Backdrop& backdrop : paint::backdrops()) {
            for (std::size_t i = 0; i < backdrop.areas.size(); ++i) {
                // Each row is tagged with the label and carries the area's index into its
                // backdrop.
                QTest::newRow(qPrintable(backdrop.areas[i].label)) << backdrop.file << int(i);
            }
        }
    }

    // Each label over the committed picture: a mean contrast of 4.5 and nearly every pixel at 3.
    void labelIsReadable()
    {
        QFETCH(QString, file);
        QFETCH(int, area);
        // The committed picture is read, not a fresh painting, so the check covers what is
        // committed.
        const QImage picture(QDir(kAssetDir).filePath(file));
        QVERIFY2(!picture.isNull(), qPrintable("cannot read " + file));
        const paint::AreaReport report =
            paint::inspect(picture, paint::backdrop(file)).at(std::size_t(area));
        // passing is a fraction, so it is multiplied by 100 to print as a percentage.
        QVERIFY2(report.readable(),
                 qPrintable(QStringLiteral("%1 over %2: mean contrast %3, %4 % of pixels at 3")
                                .arg(report.label, file)
                                .arg(report.meanContrast, 0, 'f', 2)
                                .arg(report.passing * 100, 0, 'f', 1)));
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
