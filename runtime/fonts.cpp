#include "runtime/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QSet>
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

const QString kFontFolder = QStringLiteral(":/fonts/");

void registerFamily(const QString& family)
{
    static QSet<QString> registered;
    if (registered.contains(family))
        return;
    registered.insert(family);
    QDirIterator files(kFontFolder + family, QDir::Files);
    while (files.hasNext())
        QFontDatabase::addApplicationFont(files.next());
}

} // namespace

QStringList embeddedFamilies()
{
    return QDir(kFontFolder).entryList(QDir::Dirs);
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
    const QString family = familyForFace(design.face);
    registerFamily(family);
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(qRound(design.points * 96.0 / 72.0));
    font.setWeight(design.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setUnderline(design.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace rt
