#include "runtime/textboxwidget.h"

namespace rt {

TextBoxWidget::TextBoxWidget(QWidget* parent, bool locked)
    : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
}

QString TextBoxWidget::text() const
{
    return toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

} // namespace rt
