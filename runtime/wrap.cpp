#include "runtime/wrap.h"

namespace rt {

namespace {

qsizetype skipSpaces(const QString& text, qsizetype at)
{
    while (at < text.size() && text[at] == u' ')
        ++at;
    return at;
}

qsizetype wordEnd(const QString& text, qsizetype at)
{
    while (at < text.size() && text[at] != u' ')
        ++at;
    return at;
}

// The longest run from `start` that fits, but always at least one character so that the
// caller makes progress.
qsizetype fittingPrefixEnd(const QString& text, qsizetype start, qsizetype end,
                           const QFontMetricsF& metrics, qreal width)
{
    qsizetype fit = start + 1;
    while (fit < end && metrics.horizontalAdvance(text.mid(start, fit + 1 - start)) <= width)
        ++fit;
    return fit;
}

} // namespace

QStringList wrapAtSpaces(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype lineStart = pos;
        qsizetype lineEnd = -1; // end of the last word that fits
        qsizetype at = pos;
        while (at < text.size()) {
            const qsizetype end = wordEnd(text, skipSpaces(text, at));
            if (metrics.horizontalAdvance(text.mid(lineStart, end - lineStart)) > width)
                break;
            lineEnd = end;
            at = end;
        }
        if (at >= text.size()) {
            lines << text.mid(lineStart);
            break;
        }
        if (lineEnd < 0) // not even the first word fits
            lineEnd = fittingPrefixEnd(text, lineStart, wordEnd(text, skipSpaces(text, lineStart)),
                                       metrics, width);
        lines << text.mid(lineStart, lineEnd - lineStart);
        pos = skipSpaces(text, lineEnd);
    }
    return lines;
}

} // namespace rt
