// Rules that hold over all six stored designs and over the built-in pictures, icon and fonts.

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QStringEncoder>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <set>

#include "runtime/fonts.h"
#include "runtime/form.h"
#include "tests/support.h"
#include "viewer/designs/designs.h"

namespace {

// All six viewer designs, which every design rule below checks.
const rt::FormDesign* const kDesigns[] = {&quelmo::designs::form1, &quelmo::designs::form2,
                                          &quelmo::designs::form3, &quelmo::designs::form4,
                                          &quelmo::designs::form5, &quelmo::designs::form6};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array. The size comparison then fails first, and
    // nothing else is read from it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T> T little(const QByteArray& bytes, int offset)
{
    // There is no bounds check, so offset plus sizeof(T) must lie within bytes.
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QColor color)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        // The sRGB transfer curve turns a 0..255 channel into linear light: 0 stays 0.0 and 255
        // becomes 1.0.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

double contrast(double a, double b)
{
    // Black on white gives (1.0 + 0.05) / (0.0 + 0.05) = 21, the highest ratio; equal colours give
    // 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    void pictureFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("length");
        for (const char* background : {"lane", "winter-pool", "hall", "shaft-ring",
                                       "underwater-shaft", "underwater-passage"})
            QTest::newRow(background) << QString::fromLatin1(background) << 640 << 468 << 898614;
        // A 245-pixel row is 735 bytes, padded to 736; a 256-pixel row is 768 bytes and needs no
        // padding.
        QTest::newRow("mountain-range") << "mountain-range" << 245 << 140 << 54 + 736 * 140;
        QTest::newRow("peaks-in-clouds") << "peaks-in-clouds" << 245 << 140 << 54 + 736 * 140;
        QTest::newRow("peak-over-clouds") << "peak-over-clouds" << 256 << 256 << 54 + 768 * 256;
    }

    // Uncompressed 24-bit bitmaps, rows bottom-up and padded to four bytes.
    void pictureFile()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, length);
        const QByteArray bytes = readAll(QStringLiteral(QUELMO_ASSET_DIR "/%1.bmp").arg(file));
        QCOMPARE(bytes.size(), length);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(little<quint32>(bytes, 2), quint32(length));
        QCOMPARE(little<quint32>(bytes, 10), 54u); // pixels right after the two headers
        // 40 is the size of the BITMAPINFOHEADER that follows the 14-byte file header.
        QCOMPARE(little<quint32>(bytes, 14), 40u);
        QCOMPARE(little<qint32>(bytes, 18), width);
        QCOMPARE(little<qint32>(bytes, 22), height); // positive: bottom-up
        QCOMPARE(little<quint16>(bytes, 28), quint16(24));
        QCOMPARE(little<quint32>(bytes, 30), 0u); // no compression
        // The copy built into the program's resources must decode to the same size as the file
        // checked on disk.
        const QImage built(QStringLiteral(":/pictures/%1.bmp").arg(file));
        QCOMPARE(built.size(), QSize(width, height));
    }

    void nineDistinctImages()
    {
        std::set<QByteArray> distinct;
        // Files are compared by their contents, so two files with the same bytes count once. The
        // nine data rows above must all differ.
        for (const QString& file : QDir(QStringLiteral(QUELMO_ASSET_DIR)).entryList({"*.bmp"}))
            distinct.insert(readAll(QStringLiteral(QUELMO_ASSET_DIR "/") + file));
        QCOMPARE(distinct.size(), std::size_t(9));
    }

    // Command2 and Command3 carry one picture, Command4 and Command5 another; no window shares
    // its background.
    void picturesInTheDesigns()
    {
        std::map<std::string, std::string> buttonPictures;
        std::set<std::string> backgrounds;
        for (const rt::FormDesign* design : kDesigns) {
            // insert() returns false in second when a design's background picture name has been
            // seen before.
            QVERIFY(backgrounds.insert(design->picture).second);
            const QImage background(QString::fromLatin1(design->picture));
            QCOMPARE(background.size(), QSize(640, 468));
            const rt::PixelBox client = rt::clientArea(*design);
            // The picture must cover the whole client area, since labels are checked against the
            // pixels under their boxes.
            QVERIFY(background.width() >= client.width);
            QVERIFY(background.height() >= client.height);
            for (const rt::ControlDesign& control : design->controls) {
                // Pictures are keyed by control name across all designs, so a button name that
                // appears in several windows keeps the last picture found.
                if (control.picture)
                    buttonPictures[control.name] = control.picture;
            }
        }
        QCOMPARE(buttonPictures.size(), std::size_t(5));
        QCOMPARE(buttonPictures["Command2"], buttonPictures["Command3"]);
        QCOMPARE(buttonPictures["Command4"], buttonPictures["Command5"]);
        // A set of the three pictures with size 3 means they are all different.
        QCOMPARE(std::set<std::string>({buttonPictures["Command1"], buttonPictures["Command2"],
                                        buttonPictures["Command4"]})
                     .size(),
                 std::size_t(3));
        QCOMPARE(QImage(QString::fromStdString(buttonPictures["Command1"])).size(),
                 QSize(245, 140));
        QCOMPARE(QImage(QString::fromStdString(buttonPictures["Command2"])).size(),
                 QSize(245, 140));
        QCOMPARE(QImage(QString::fromStdString(buttonPictures["Command4"])).size(),
                 QSize(256, 256));
    }

    // One icon, three images: 32×32 in 2 colours, 32×32 and 16×16 in 16 colours.
    void icon()
    {
        const QByteArray bytes = readAll(QStringLiteral(":/icons/quelmo.ico"));
        QVERIFY(bytes.size() > 6);
        // In the icon file header, the word at offset 2 is the type, 1 for an icon, and the word
        // at offset 4 is the number of images.
        QCOMPARE(little<quint16>(bytes, 2), quint16(1));
        QCOMPARE(little<quint16>(bytes, 4), quint16(3));
        QList<std::tuple<int, int, int>> images;
        for (int entry = 0; entry < 3; ++entry) {
            // Each 16-byte directory entry follows the 6-byte header. Its first two bytes are the
            // width and height, and bytes 12 to 15 give the image's offset.
            const int at = 6 + 16 * entry;
            const int offset = int(little<quint32>(bytes, at + 12));
            // Each image starts with a bitmap info header, whose bit count is at offset 14: 1 bit
            // gives 2 colours, and 4 bits give 16.
            images.append(
                {quint8(bytes[at]), quint8(bytes[at + 1]), little<quint16>(bytes, offset + 14)});
        }
        QCOMPARE(images, (QList<std::tuple<int, int, int>>{{32, 32, 1}, {32, 32, 4}, {16, 16, 4}}));
        QImageReader reader(QStringLiteral(":/icons/quelmo.ico"));
        QCOMPARE(reader.imageCount(), 3);
    }

    // Rendering must not hang on the fonts the machine happens to have.
    void everyDesignFaceResolvesToAnEmbeddedFamily()
    {
        const QStringList embedded = rt::installEmbeddedFonts();
        for (const rt::FormDesign* design : kDesigns) {
            for (const rt::ControlDesign& control : design->controls) {
                const QString family = rt::familyForFace(control.font.face);
                QVERIFY2(embedded.contains(family), control.font.face);
                // QFontInfo reports the family actually matched, so a font that silently falls
                // back to another family fails here.
                QCOMPARE(QFontInfo(rt::fontFor(control.font)).family(), family);
            }
        }
    }

    void fontPixelSizes_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Each pair is the point size times 4/3, as at 96 pixels per inch: 9.75 pt gives 13
        // pixels, and 14.25 pt gives 19.
        const std::pair<double, int> sizes[] = {{6.75, 9},   {9, 12},  {9.75, 13},
                                                {11.25, 15}, {12, 16}, {14.25, 19}};
        for (const auto& [points, pixels] : sizes)
            QTest::addRow("%g pt", points) << points << pixels;
    }

    void fontPixelSizes()
    {
        QFETCH(double, points);
        QTEST(rt::fontFor({"Arial", points}).pixelSize(), "pixels");
    }

    void controlNamesAndTabIndexesAreUniquePerWindow()
    {
        for (const rt::FormDesign* design : kDesigns) {
            std::set<std::string> names;
            std::set<int> tabIndexes;
            for (const rt::ControlDesign& control : design->controls) {
                QVERIFY2(names.insert(control.name).second, control.name);
                // Tab indexes are checked within one window only; two windows may use the same
                // index.
                QVERIFY2(tabIndexes.insert(control.tabIndex).second, control.name);
            }
        }
    }

    // Every text is Windows-1252 and comes back byte for byte through the decoder.
    void designTextsAreWindows1252()
    {
        QStringEncoder encode("windows-1252");
        for (const rt::FormDesign* design : kDesigns) {
            QList<const char*> texts{design->caption};
            for (const rt::ControlDesign& control : design->controls)
                texts << control.text;
            for (const char* text : texts) {
                const QString decoded = rt::fromDesignText(text);
                // A byte that the decoder cannot map becomes U+FFFD. Encoding the text back must
                // then give the original bytes exactly.
                QVERIFY2(!decoded.contains(QChar::ReplacementCharacter), text);
                QCOMPARE(QByteArray(encode(decoded)), QByteArray(text));
            }
        }
    }

    // Each label's colour stands out from the picture under its box (WCAG contrast of 4.5).
    void labelsAreLegibleOverTheirPictures()
    {
        for (const rt::FormDesign* design : kDesigns) {
            const QImage picture =
                QImage(QString::fromLatin1(design->picture)).convertToFormat(QImage::Format_RGB32);
            const QRect client(QPoint(0, 0), testing::toRect(rt::clientArea(*design)).size());
            for (const rt::ControlDesign& control : design->controls) {
                if (control.kind != rt::Kind::Label)
                    continue;
                // Only the part of the label inside the client area is sampled, so every pixel
                // read lies inside the picture.
                const QRect box = testing::toRect(rt::pixelBox(control)).intersected(client);
                double sum = 0;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x)
                        sum += luminance(picture.pixelColor(x, y));
                }
                // The background is the mean luminance of the pixels, not the luminance of their
                // mean colour. It is compared with the ink's luminance using the 4.5 threshold.
                const double background = sum / (box.width() * box.height());
                const rt::Rgb rgb = rt::foreColor(control);
                const QColor ink(rgb.red, rgb.green, rgb.blue);
                const double ratio = contrast(luminance(ink), background);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1.%2: %3")
                                                      .arg(QString::fromLatin1(design->name),
                                                           QString::fromLatin1(control.name))
                                                      .arg(ratio, 0, 'f', 2)));
            }
        }
    }
};

QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
