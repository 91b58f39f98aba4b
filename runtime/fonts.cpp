#include "runtime/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>
#include <cstring>

namespace rt {

namespace {

struct FaceStandIn {
    const char* face;
    const char* family;
};

constexpr FaceStandIn kStandIns[] = {
    {"Comic Sans MS", "Comic Neue"},      {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"}, {"Courier", "Liberation Mono"},
    {"Fixedsys", "Terminus (TTF)"},
};

} // namespace

// They are registered all at once, before any text is drawn: registering a font later makes Qt
// drop every font it has loaded. A font stored uncompressed is read where it lies in the program,
// without a copy.
QStringList installEmbeddedFonts()
{
    QStringList families;
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        const QResource font(fonts.next());
        const QByteArray data =
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size())
                : font.uncompressedData();
        families << QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(data));
    }
    families.removeDuplicates();
    return families;
}

QString familyForFace(const char* face)
{
    for (const FaceStandIn& standIn : kStandIns) {
        if (std::strcmp(standIn.face, face) == 0)
            return QString::fromLatin1(standIn.family);
    }
    return QString::fromLatin1(face);
}

QFont fontFor(const FontDesign& design)
{
    QFont font;
    font.setFamilies({familyForFace(design.face)});
    font.setPixelSize(qRound(design.points * 96.0 / 72.0));
    font.setWeight(design.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setUnderline(design.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace rt
