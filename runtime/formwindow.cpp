#include "runtime/formwindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace rt {

FormWindow::FormWindow(const QPixmap& background, QSize clientSize)
    : m_background(background)
{
    // The platform's own frame, less the maximize button: the client area has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void FormWindow::setTabOrder(const std::vector<QWidget*>& controls)
{
    m_tabOrder = controls;
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

// A window shown again keeps the control that had the focus.
void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (focusWidget())
        return;
    for (QWidget* control : m_tabOrder) {
        if (control->isVisibleTo(this) && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (onFrameClose)
        onFrameClose();
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at);
    m_pressed = false;
    if (click && onClick)
        onClick();
}

// As on a label, the second press of a double click raises no second Click.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace rt
