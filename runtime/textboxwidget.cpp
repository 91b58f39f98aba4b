#include "runtime/textboxwidget.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace rt {

namespace {

constexpr int kMargin = 3;

} // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent, bool locked)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kMargin);
    setReadOnly(locked);
    if (locked) // read-only still lets the keyboard move and select, as a box with the focus should
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBoxWidget::setText(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(lines);
    applyLineHeight();
}

QString TextBoxWidget::text() const
{
    return toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

void TextBoxWidget::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyLineHeight();
}

// A line is as high as the font's size in pixels, as in the desktop's own text boxes, rather
// than the font's more generous line spacing: so the lines of a profile fit its box.
void TextBoxWidget::applyLineHeight()
{
    QTextBlockFormat format;
    format.setLineHeight(font().pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    moveCursor(QTextCursor::Start);
}

} // namespace rt
