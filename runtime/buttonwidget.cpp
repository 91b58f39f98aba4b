#include "runtime/buttonwidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include "runtime/pictures.h"
#include "runtime/wrap.h"

namespace rt {

namespace {

constexpr int kBevel = 2; // two pixels of raised or sunken edge around the face
constexpr int kTextMargin = 3;

} // namespace

ButtonWidget::ButtonWidget(QWidget* parent, const Picture& picture)
    : Clickable(parent)
    , m_picture(picture)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
    setFocusPolicy(Qt::StrongFocus);
    // The desktop's button colours, not Qt's theme: the halo behind the caption expects dark ink.
    QPalette colours = palette();
    colours.setColor(QPalette::Button, QColor(240, 240, 240));
    colours.setColor(QPalette::ButtonText, Qt::black);
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Mid, QColor(160, 160, 160));
    colours.setColor(QPalette::Shadow, QColor(64, 64, 64));
    setPalette(colours);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ButtonWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_face = QImage();
    QAbstractButton::changeEvent(event);
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    // A pressed button shows its face one pixel down and to the right, like a sunken key.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (isDown())
        drawFace(painter, face, shift);
    else
        painter.drawImage(face.topLeft(), raisedFace(face));
    drawBevel(painter);

    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(face.adjusted(1, 1, -2, -2).translated(shift));
    }
}

// Drawing a caption with its halo takes many passes over the text, so the raised face, which the
// button shows nearly all the time, is drawn into an image once and reused. The image is 32-bit
// RGB, as a window's backing store is on a screen of 24 or 32 bits, so that the text blends in it
// as it would on the screen.
const QImage& ButtonWidget::raisedFace(const QRect& face)
{
    const FaceKey key{text(), font(), face.size(), devicePixelRatioF()};
    if (m_face.isNull() || !(key == m_faceKey)) {
        m_face = QImage(qCeil(face.width() * key.scale), qCeil(face.height() * key.scale),
                        QImage::Format_RGB32);
        m_face.setDevicePixelRatio(key.scale);
        m_face.fill(palette().color(QPalette::Button));
        QPainter painter(&m_face);
        painter.setFont(font());
        painter.translate(-face.topLeft());
        drawFace(painter, face, QPoint(0, 0));
        m_faceKey = key;
    }
    return m_face;
}

void ButtonWidget::drawFace(QPainter& painter, const QRect& face, QPoint shift) const
{
    painter.fillRect(face, palette().button());
    if (!m_picture.isNull()) {
        painter.save();
        painter.setClipRect(face);
        const QSize size = m_picture.pixmap().size();
        const QPoint corner = face.center() - QPoint(size.width(), size.height()) / 2;
        drawPicture(painter, corner + shift, m_picture);
        painter.restore();
    }
    drawCaption(painter, face.translated(shift));
}

void ButtonWidget::drawBevel(QPainter& painter) const
{
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light = palette().color(QPalette::Light);
    const QColor mid = palette().color(QPalette::Mid);
    const QColor dark = palette().color(QPalette::Shadow);
    const QColor& outerTopLeft = isDown() ? dark : light;
    const QColor& outerBottomRight = isDown() ? light : dark;
    painter.setPen(outerTopLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(outerBottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(mid);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (isDown()) {
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
    } else {
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }
}

// The caption stands over the picture, so each line gets a soft light halo that keeps the dark
// text legible on any part of it.
void ButtonWidget::drawCaption(QPainter& painter, const QRect& face) const
{
    const QFontMetrics metrics(font());
    const QRect area = face.adjusted(kTextMargin, 0, -kTextMargin, -kTextMargin);
    const WrappedText caption(text(), font(), area.width());
    painter.save();
    painter.setClipRect(face);
    int top = area.bottom() + 1 - int(caption.lineCount()) * metrics.height();
    const QColor halo(255, 255, 255, 150);
    const QColor ink = palette().color(QPalette::ButtonText);
    for (qsizetype line = 0; line < caption.lineCount(); ++line) {
        const int left = area.left() + (area.width() - qRound(caption.lineWidth(line))) / 2;
        const int baseline = top + metrics.ascent();
        painter.setPen(halo);
        for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1),
                                  QPoint(-1, -1), QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)})
            caption.drawLine(painter, line, left + step.x(), baseline + step.y());
        painter.setPen(ink);
        caption.drawLine(painter, line, left, baseline);
        top += metrics.height();
    }
    painter.restore();
}

} // namespace rt
