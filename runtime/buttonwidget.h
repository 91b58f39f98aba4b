#pragma once

#include <QAbstractButton>
#include <QImage>

#include "runtime/clickable.h"
#include "runtime/pictures.h"

namespace rt {

// A push button. A graphical one draws its picture centred and cut to its face, with the caption
// broken at spaces and centred at the bottom of the face. A focused button clicks on Space, as
// every button does, and on Enter and Return too; every Click, from the mouse or the keyboard,
// goes through the button's own click().
class ButtonWidget : public Clickable<QAbstractButton> {
public:
    ButtonWidget(QWidget* parent, const Picture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showPressed(bool pressed) override { setDown(pressed); }
    void raiseClick() override { click(); }

private:
    void drawFace(QPainter& painter, const QRect& face, QPoint shift) const;
    void drawBevel(QPainter& painter) const;
    void drawCaption(QPainter& painter, const QRect& face) const;
    const QImage& raisedFace(const QRect& face);

    Picture m_picture;

    // The raised face with its picture and caption, kept until the caption, the font, the size,
    // the colours or the display scale change.
    struct FaceKey {
        QString text;
        QFont font;
        QSize size;
        qreal scale = 0;
        bool operator==(const FaceKey&) const = default;
    };
    FaceKey m_faceKey;
    QImage m_face;
};

} // namespace rt
