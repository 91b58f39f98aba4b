#include "runtime/textboxwidget.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace rt {

namespace {

constexpr int kMargin = 3;

} // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent, bool locked)
    : QWidget(parent)
    , m_locked(locked)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TextBoxWidget::setText(const QString& text)
{
    m_text = text;
    m_text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m_editor) {
        m_editor->setPlainText(m_text);
        applyLineHeight();
    }
}

QString TextBoxWidget::text() const
{
    const QString lines = m_editor ? m_editor->toPlainText() : m_text;
    return QString(lines).replace(u'\n', QLatin1String("\r\n"));
}

void TextBoxWidget::showEvent(QShowEvent* event)
{
    if (!m_editor)
        makeEditor();
    QWidget::showEvent(event);
}

void TextBoxWidget::makeEditor()
{
    m_editor = new QTextEdit(this);
    m_editor->setGeometry(rect());
    m_editor->setAcceptRichText(false);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->document()->setDocumentMargin(kMargin);
    m_editor->setReadOnly(m_locked);
    // Read-only still lets the keyboard move and select, as a box with the focus should.
    if (m_locked)
        m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_editor->setFocusPolicy(Qt::StrongFocus);
    m_editor->setPlainText(m_text);
    applyLineHeight();
    // The editor takes the box's place in the window's Tab order, and the focus given to the box.
    QWidget::setTabOrder(this, m_editor);
    setFocusProxy(m_editor);
    m_editor->show();
}

void TextBoxWidget::resizeEvent(QResizeEvent* event)
{
    if (m_editor)
        m_editor->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TextBoxWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_editor)
        applyLineHeight();
}

// A line is as high as the font's size in pixels, as in the desktop's own text boxes, rather
// than the font's more generous line spacing: so the lines of a profile fit its box.
void TextBoxWidget::applyLineHeight()
{
    QTextBlockFormat format;
    format.setLineHeight(font().pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor cursor(m_editor->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    m_editor->moveCursor(QTextCursor::Start);
}

} // namespace rt
