#include "runtime/pictures.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace rt {

QPixmap Pictures::operator()(const char* path)
{
    auto [it, added] = m_decoded.try_emplace(path);
    if (added)
        it->second = QPixmap::fromImage(QImage(QString::fromLatin1(path)));
    return it->second;
}

void drawPicture(QPainter& painter, QPoint corner, const QPixmap& picture)
{
    const qreal scale = painter.device()->devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    painter.drawPixmap(corner, picture);
}

} // namespace rt
