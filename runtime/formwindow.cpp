#include "runtime/formwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "runtime/pictures.h"
#include "runtime/placement.h"

namespace rt {

namespace {

// The frame that the window manager gives a window is known only once the window shows. It gives
// every window the same frame, so the last frame seen is the best guess for a new window.
QMargins lastFrameSeen;

} // namespace

FormWindow::FormWindow(const char* background, QSize clientSize)
    : m_background(background ? m_pictures.picture(background) : Picture())
{
    // The platform's own frame, less the maximize button: the client area has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::setStoredPlace(const QRect& client)
{
    m_storedPlace = client;
    setGeometry(QRect(placeOnScreen(lastFrameSeen), client.size()));
}

QPoint FormWindow::placeOnScreen(const QMargins& frame) const
{
    const QScreen* screen = QGuiApplication::screenAt(m_storedPlace.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? clientPlace(m_storedPlace, frame, screen->availableGeometry())
                  : m_storedPlace.topLeft();
}

// Once the window shows, its real frame is known, and the window moves if that frame would stick
// out of the screen. That happens once for each loading; a window hidden and shown again stays
// where it was.
void FormWindow::placeWithItsFrame()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (!frame.isNull())
        lastFrameSeen = frame;
    const QPoint place = placeOnScreen(frame);
    if (place != geometry().topLeft())
        setGeometry(QRect(place, m_storedPlace.size()));
}

void FormWindow::paintEvent(QPaintEvent*)
{
    if (!m_placedWithItsFrame && isVisible()) {
        m_placedWithItsFrame = true;
        QMetaObject::invokeMethod(this, &FormWindow::placeWithItsFrame, Qt::QueuedConnection);
    }
    QPainter painter(this);
    drawPicture(painter, QPoint(0, 0), m_background);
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

// The window's own Click comes only from background that no visible control covers.
bool FormWindow::takesClickAt(QPoint point) const
{
    return rect().contains(point) && !childAt(point);
}

} // namespace rt
