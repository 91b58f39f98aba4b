#include "runtime/labelwidget.h"

#include <QPainter>
#include <QResizeEvent>

#include "runtime/wrap.h"

namespace rt {

LabelWidget::LabelWidget(QWidget* parent)
    : Clickable(parent)
    , m_color(Qt::black) // the desktop's default text colour, whatever Qt's theme says
{
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::setText(const QString& text)
{
    m_text = text;
    relayout();
}

void LabelWidget::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void LabelWidget::resizeEvent(QResizeEvent* event)
{
    if (width() != m_layoutWidth)
        relayout();
    QWidget::resizeEvent(event);
}

void LabelWidget::relayout()
{
    m_layoutWidth = width();
    m_lines = wrapAtSpaces(m_text, font(), m_layoutWidth);
    update();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(m_color);
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : m_lines) {
        if (top >= height())
            break;
        painter.drawText(QPoint(0, top + metrics.ascent()), line);
        top += metrics.height();
    }
}

} // namespace rt
