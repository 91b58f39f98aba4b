#pragma once

#include <QFont>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace rt {

// A text broken into lines no wider than a width, at spaces only: a hyphen or a slash never ends
// a line. The spaces at a break are dropped. A word wider than the whole width is broken where
// the width ends, so that nothing is drawn past it. The text is shaped once, and its lines are
// measured and drawn from that one shaping. The lines depend only on the text, the font and the
// width, so a caller keeps them until one of those changes.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, qreal width);

    qsizetype lineCount() const { return qsizetype(m_lines.size()); }
    QString line(qsizetype index) const;
    // The advance of the line's text, as a single line of it would be measured.
    qreal lineWidth(qsizetype index) const;
    QStringList lines() const;

    // Draws a line with its left end at `left` and its base line at `baseline`, in the painter's
    // pen.
    void drawLine(QPainter& painter, qsizetype index, qreal left, qreal baseline) const;

private:
    struct Line {
        qsizetype start;
        qsizetype end;
    };
    qreal x(qsizetype position) const;

    std::unique_ptr<QTextLayout> m_layout;
    std::vector<Line> m_lines;
};

// The lines of a text as WrappedText breaks them.
QStringList wrapAtSpaces(const QString& text, const QFont& font, qreal width);

} // namespace rt
