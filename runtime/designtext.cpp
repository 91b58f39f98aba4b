/*
 * Decodes a design's Windows-1252 text bytes into a QString.
 */
#include "runtime/designtext.h"

#include <QStringDecoder>

namespace rt {

QString fromDesignText(const char* text)
{
    QStringDecoder decoder("windows-1252");
    return decoder(QByteArrayView(text));
}

} // namespace rt
