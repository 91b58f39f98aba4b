#pragma once

#include <QPixmap>
#include <map>
#include <string_view>

class QPainter;

namespace rt {

// The pictures of one window as it is built: each decoded once, shared by the controls that show
// it, and freed with the window. Qt's own picture cache would keep every picture of every window
// that was ever shown, discarded ones included.
class Pictures {
public:
    QPixmap operator()(const char* path);

private:
    std::map<std::string_view, QPixmap> m_decoded;
};

// Draws a picture unscaled, its top-left pixel at `corner`. At a fractional display scale, where
// drawing it pixel for pixel would show blocks of repeated pixels, it is smoothed; at whole
// scales every pixel stays as it is.
void drawPicture(QPainter& painter, QPoint corner, const QPixmap& picture);

} // namespace rt
