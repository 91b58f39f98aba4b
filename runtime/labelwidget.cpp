#include "runtime/labelwidget.h"

#include <QPainter>
#include <QResizeEvent>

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
    forgetLines();
}

void LabelWidget::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetLines();
    QWidget::changeEvent(event);
}

void LabelWidget::resizeEvent(QResizeEvent* event)
{
    if (width() != event->oldSize().width())
        forgetLines();
    QWidget::resizeEvent(event);
}

// The lines depend only on the text, the font and the width; they are broken again when the
// label is next drawn after one of those changed, so a label of a window that never shows, or a
// text written over before it showed, costs no line breaking.
void LabelWidget::forgetLines()
{
    m_lines.reset();
    update();
}

const WrappedText& LabelWidget::wrapped() const
{
    if (!m_lines)
        m_lines.emplace(m_text, font(), width());
    return *m_lines;
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(m_color);
    const QFontMetrics metrics(font());
    const WrappedText& text = wrapped();
    int top = 0;
    for (qsizetype line = 0; line < text.lineCount() && top < height(); ++line) {
        text.drawLine(painter, line, 0, top + metrics.ascent());
        top += metrics.height();
    }
}

} // namespace rt
