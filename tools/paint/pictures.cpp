#include "pictures.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

#include "icon.h"
#include "legibility.h"
#include "scenes.h"

namespace paint {

namespace {

struct Picture {
    const char* file;
    QImage (*paint)(const Backdrop& texts);
};

// Which scene paints which file, in the order they are written.
const Picture kPictures[] = {
    {"lane.bmp", paintLane},
    {"winter-pool.bmp", paintWinterPool},
    {"hall.bmp", paintHall},
    {"shaft-ring.bmp", paintShaftRing},
    {"underwater-shaft.bmp", paintUnderwaterShaft},
    {"underwater-passage.bmp", paintUnderwaterPassage},
    {"mountain-range.bmp", paintMountainRange},
    {"peaks-in-clouds.bmp", paintPeaksInClouds},
    {"peak-over-clouds.bmp", paintPeakOverClouds},
};

// The resolution in the header is the 100 dots per inch that the pictures have always carried.
// Left to Qt it would follow the screen, or the test framework's setting, and the same picture
// would come out with other bytes.
constexpr int kDotsPerMeter = 3937;

QByteArray bitmapBytes(const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(kDotsPerMeter);
    rgb.setDotsPerMeterY(kDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    rgb.save(&buffer, "BMP");
    return bytes;
}

} // namespace

const QStringList& pictureFiles()
{
    static const QStringList files = [] {
        QStringList names;
        for (const Picture& picture : kPictures) {
            names << QString::fromLatin1(picture.file);
        }
        return names;
    }();
    return files;
}

QStringList paintedFiles()
{
    return pictureFiles() + QStringList{kIconFile};
}

QByteArray paintFile(const QString& name)
{
    if (name == kIconFile) {
        return buildIcon();
    }
    for (const Picture& picture : kPictures) {
        if (name == QLatin1String(picture.file)) {
            return bitmapBytes(picture.paint(backdrop(name)));
        }
    }
    throw std::invalid_argument("the painter makes no file named " + name.toStdString());
}

} // namespace paint
