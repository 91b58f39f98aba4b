#include "runtime/pictures.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace rt {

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
        m_shared->pixmap = QPixmap::fromImage(QImage(QString::fromLatin1(m_shared->path)));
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
