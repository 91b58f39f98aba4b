#include "runtime/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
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

QStringList installEmbeddedFonts()
{
    QStringList families;
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext())
        families << QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(fonts.next()));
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
