#pragma once

// The files the painter makes, and the bytes of each exactly as it writes them.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace paint {

inline const QString kIconFile = QStringLiteral("quelmo.ico");

// The pictures in the order they are written; the icon comes after them.
const QStringList& pictureFiles();
QStringList paintedFiles();

// Paints one file and encodes it: a picture as an uncompressed 24-bit bitmap, as the program's
// pictures are built in, the icon as an icon file. Throws std::invalid_argument for a name the
// painter does not make.
QByteArray paintFile(const QString& name);

} // namespace paint
