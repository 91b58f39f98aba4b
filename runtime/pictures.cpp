#include "runtime/pictures.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QResource>
#include <cmath>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace rt {

namespace {

// The encoded bytes of a picture built into the program are read once, to decode it. Their pages
// need not stay in the program's memory afterwards, so the system is told it may take them back;
// it reads them again from the program file should they be needed.
void releasePages(const uchar* data, qint64 size)
{
#if defined(Q_OS_LINUX)
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (std::uintptr_t(data) + std::uintptr_t(size)) & ~(page - 1);
    if (end > start)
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
    : m_shared(std::make_shared<Shared>(Shared{path, {}}))
{
}

const QPixmap& Picture::pixmap() const
{
    static const QPixmap none;
    if (!m_shared)
        return none;
    if (m_shared->pixmap.isNull())
        m_shared->pixmap = QPixmap::fromImage(decode(m_shared->path));
    return m_shared->pixmap;
}

Picture Pictures::operator()(const char* path)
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
