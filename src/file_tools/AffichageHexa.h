#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>

namespace olbrask {

// The display cap of the viewer: characters of text, bytes of the dump.
inline constexpr int LimiteAffichage = 14000;

// The lines of the file, each with CR LF, up to the line whose length would take the
// total past the cap, which is left out with all after it; no more than the cap's
// number of lines either, since line ends take no room in the total.
QString vueTexte(const QString& Chemin, platform::FileError& Erreur);

// One line of the dump for up to 16 bytes at the offset: offset, bytes, characters,
// each group of four parted by " | "; the positions past a short last line are blank.
QString ligneDump(qint64 Offset, const QByteArray& Octets);

// The dump of the file's first bytes up to the cap, and its size.
struct Dump {
    QString Texte;
    qint64 Taille = 0;
    platform::FileError Erreur;
};
Dump vueDump(const QString& Chemin);

} // namespace olbrask
