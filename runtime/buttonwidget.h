#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace rt {

// A push button. A graphical one draws its picture centred and cut to its face, with the caption
// broken at spaces and centred at the bottom of the face. A focused button clicks on Space, as
// every button does, and on Enter and Return too.
class ButtonWidget : public QAbstractButton {
public:
    ButtonWidget(QWidget* parent, const QPixmap& picture);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawBevel(QPainter& painter) const;
    void drawCaption(QPainter& painter, const QRect& face) const;

    QPixmap m_picture;
};

} // namespace rt
