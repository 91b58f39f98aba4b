#include "runtime/wrap.h"

#include <QFontMetricsF>
#include <QTextLayout>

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

// Lines are gathered in one pass over the text: each word is measured once, and a line is as
// wide as its words and the blanks between them.
class LineBreaker {
public:
    LineBreaker(const QString& text, const QFont& font, qreal width)
        : m_text(text)
        , m_font(font)
        , m_metrics(font)
        , m_width(width)
        , m_space(m_metrics.horizontalAdvance(u' '))
    {
    }

    QStringList lines()
    {
        qsizetype at = 0;
        while (at < m_text.size()) {
            const qsizetype wordStart = skipSpaces(m_text, at);
            const qsizetype end = wordEnd(m_text, wordStart);
            const qreal added = (wordStart - m_lineEnd) * m_space + advance(wordStart, end);
            if (m_lineWidth + added <= m_width) {
                m_lineWidth += added;
                m_lineEnd = end;
            } else if (m_lineEnd > m_lineStart) {
                endLine(skipSpaces(m_text, m_lineEnd));
                continue; // the word starts the next line
            } else {
                breakWord(end);
            }
            at = end;
        }
        if (m_lineStart < m_text.size())
            m_lines << m_text.mid(m_lineStart);
        return m_lines;
    }

private:
    qreal advance(qsizetype from, qsizetype to) const
    {
        return from < to ? m_metrics.horizontalAdvance(m_text.mid(from, to - from)) : 0;
    }

    void endLine(qsizetype nextStart)
    {
        m_lines << m_text.mid(m_lineStart, m_lineEnd - m_lineStart);
        m_lineStart = m_lineEnd = nextStart;
        m_lineWidth = 0;
    }

    // A word wider than the whole width, alone at the start of a line, is broken where the width
    // ends, so that nothing is drawn past it: after one character at least, so that the text goes
    // on, and never inside a character. One layout of the word gives every place to break at.
    void breakWord(qsizetype end)
    {
        const qsizetype wordStart = skipSpaces(m_text, m_lineStart);
        QTextLayout layout(m_text.mid(wordStart, end - wordStart), m_font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        qreal lead = (wordStart - m_lineStart) * m_space; // the blanks before a text's first word
        qsizetype from = 0;
        qsizetype last = 0;
        for (qsizetype at = layout.nextCursorPosition(0); at > last;
             last = at, at = layout.nextCursorPosition(at)) {
            if (last > from && lead + line.cursorToX(at) - line.cursorToX(from) > m_width) {
                m_lineEnd = wordStart + last;
                endLine(m_lineEnd);
                from = last;
                lead = 0;
            }
        }
        m_lineEnd = end;
        m_lineWidth = lead + line.cursorToX(last) - line.cursorToX(from);
    }

    const QString& m_text;
    const QFont& m_font;
    const QFontMetricsF m_metrics;
    const qreal m_width;
    const qreal m_space;
    QStringList m_lines;
    qsizetype m_lineStart = 0; // where the current line begins
    qsizetype m_lineEnd = 0;   // the end of its last word
    qreal m_lineWidth = 0;
};

} // namespace

QStringList wrapAtSpaces(const QString& text, const QFont& font, qreal width)
{
    return LineBreaker(text, font, width).lines();
}

} // namespace rt
