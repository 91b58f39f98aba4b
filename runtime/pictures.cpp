#include "runtime/pictures.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QResource>
#include <cmath>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace rt {

namespace {

#if defined(Q_OS_LINUX)
// Whether the bytes lie in a read-only mapping of a file, such as the program's own constant
// data: the system can then always read them again from the file.
bool inReadOnlyFile(std::uintptr_t start, std::uintptr_t end)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::string permissions, offset, device;
        unsigned long inode = 0;
        fields >> std::hex >> from >> dash >> to >> permissions >> offset >> device >> std::dec >>
            inode;
        if (from <= start && end <= to)
            return permissions[1] == '-' && inode != 0;
    }
    return false;
}
#endif

// The encoded bytes of a picture built into the program are read once, to decode it. Their pages
// need not stay in the program's memory afterwards, so the system is told it may take them back;
// it reads them again from the program file should they be needed.
void releasePages(const uchar* data, qint64 size)
{
#if defined(Q_OS_LINUX)
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (std::uintptr_t(data) + std::uintptr_t(size)) & ~(page - 1);
    if (end > start && inReadOnlyFile(start, end))
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// A picture built in uncompressed is decoded straight from where it lies in the program.
QImage decode(const char* path)
{
    const QString name = QString::fromLatin1(path);
    const QResource resource(name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage(name);
    const QImage image = QImage::fromData(QByteArrayView(resource.data(), resource.size()));
    releasePages(resource.data(), resource.size());
    return image;
}

} // namespace

Picture::Picture(const char* path)
    : m_shared(std::make_shared<Shared>(Shared{path, {}, false}))
{
}

const QPixmap& Picture::pixmap() const
{
    static const QPixmap none;
    if (!m_shared)
        return none;
    if (!m_shared->decoded) {
        m_shared->pixmap = QPixmap::fromImage(decode(m_shared->path));
        m_shared->decoded = true;
    }
    return m_shared->pixmap;
}

Picture Pictures::picture(const char* path)
{
    auto [it, added] = m_pictures.try_emplace(path);
    if (added)
        it->second = Picture(path);
    return it->second;
}

void Pictures::decodeAll() const
{
    for (const auto& [path, picture] : m_pictures)
        picture.pixmap();
}

void drawPicture(QPainter& painter, QPoint corner, const Picture& picture)
{
    const qreal scale = painter.device()->devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    painter.drawPixmap(corner, picture.pixmap());
}

} // namespace rt
