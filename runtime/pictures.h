#pragma once

#include <QPixmap>
#include <map>
#include <memory>
#include <string_view>

class QPainter;

namespace rt {

// A picture of a window, decoded when it is first drawn, so that a window that is loaded but not
// shown costs no decoding. Copies share one decoded picture, which goes with the last of them.
class Picture {
public:
    Picture() = default;
    explicit Picture(const char* path);

    bool isNull() const { return !m_shared; }
    const QPixmap& pixmap() const;

private:
    struct Shared {
        const char* path;
        QPixmap pixmap;
        bool decoded = false; // a picture that cannot be decoded is tried once
    };
    std::shared_ptr<Shared> m_shared;
};

// The pictures of one window as it is built: the controls that show the same picture share it,
// and it is freed with the window. Qt's own picture cache would keep every picture of every
// window that was ever shown, discarded ones included.
class Pictures {
public:
    // The picture at a resource path, shared with every control of the window that shows it.
    Picture picture(const char* path);

    // Decodes every picture that is not decoded yet.
    void decodeAll() const;

private:
    std::map<std::string_view, Picture> m_pictures;
};

// Draws a picture unscaled, its top-left pixel at `corner`. At a fractional display scale, where
// drawing it pixel for pixel would show blocks of repeated pixels, it is smoothed; at whole
// scales every pixel stays as it is.
void drawPicture(QPainter& painter, QPoint corner, const Picture& picture);

} // namespace rt
