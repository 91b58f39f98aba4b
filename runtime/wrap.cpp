#include "runtime/wrap.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLine>

namespace rt {

namespace {

qsizetype skipSpaces(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at] == u' ')
        ++at;
    return at;
}

qsizetype wordEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at] != u' ')
        ++at;
    return at;
}

} // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, qreal width)
    : m_layout(std::make_unique<QTextLayout>(text, font))
{
    if (text.isEmpty())
        return;
    // The whole text as one line: every place in it then has its distance from the start.
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    m_layout->createLine();
    m_layout->endLayout();

    // One pass over the words: a word joins the line while the line, blanks and all, fits.
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0; // the end of the line's last word, or its start while it has none
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype wordStart = skipSpaces(text, at);
        const qsizetype end = wordEnd(text, wordStart);
        if (x(end) - x(lineStart) <= width) {
            lineEnd = end;
        } else if (lineEnd > lineStart) {
            m_lines.push_back({lineStart, lineEnd});
            lineStart = lineEnd = wordStart;
            continue; // the word starts the next line
        } else {
            // A word wider than the whole width, alone on its line, is broken where the width
            // ends: after one character at least, so that the text goes on, and never inside a
            // character.
            bool pieceHasCharacter = false;
            for (qsizetype from = wordStart; from < end;) {
                const qsizetype to = m_layout->nextCursorPosition(int(from));
                if (pieceHasCharacter && x(to) - x(lineStart) > width) {
                    m_lines.push_back({lineStart, from});
                    lineStart = from;
                }
                pieceHasCharacter = true;
                from = to;
            }
            lineEnd = end;
        }
        at = end;
    }
    if (lineStart < text.size())
        m_lines.push_back({lineStart, text.size()});
}

qreal WrappedText::x(qsizetype position) const
{
    return m_layout->lineAt(0).cursorToX(int(position));
}

QString WrappedText::line(qsizetype index) const
{
    const Line& range = m_lines[std::size_t(index)];
    return m_layout->text().mid(range.start, range.end - range.start);
}

qreal WrappedText::lineWidth(qsizetype index) const
{
    const Line& range = m_lines[std::size_t(index)];
    return x(range.end) - x(range.start);
}

QStringList WrappedText::lines() const
{
    QStringList lines;
    for (qsizetype index = 0; index < lineCount(); ++index)
        lines << line(index);
    return lines;
}

void WrappedText::drawLine(QPainter& painter, qsizetype index, qreal left, qreal baseline) const
{
    // Qt draws a line under or through glyphs that it was handed a little differently from one
    // under or through text, so such a font draws its lines as text.
    const QFont& font = m_layout->font();
    if (font.underline() || font.strikeOut() || font.overline()) {
        painter.save();
        painter.setFont(font);
        painter.drawText(QPointF(left, baseline), line(index));
        painter.restore();
        return;
    }
    const Line& range = m_lines[std::size_t(index)];
    const QPointF origin(left - x(range.start), baseline - m_layout->lineAt(0).ascent());
    for (const QGlyphRun& run : m_layout->glyphRuns(int(range.start), int(range.end - range.start)))
        painter.drawGlyphRun(origin, run);
}

QStringList wrapAtSpaces(const QString& text, const QFont& font, qreal width)
{
    return WrappedText(text, font, width).lines();
}

} // namespace rt
