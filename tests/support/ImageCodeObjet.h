#pragma once

#include <QString>
#include <map>

namespace olbrask::test {

// The bytes of the assembler's object-code file at their addresses, block by block.
// Used by the tests and by the fuzz target that assemble a listing back.
inline std::map<int, int> imageDuCodeObjet(const QString& texte) {
    using namespace Qt::Literals::StringLiterals;
    std::map<int, int> image;
    const QString marque = u"Code Objet à implanter à l'adresse  $"_s;
    for (qsizetype p = texte.indexOf(marque); p >= 0; p = texte.indexOf(marque, p + 1)) {
        int adresse = texte.mid(p + marque.size(), 4).toInt(nullptr, 16);
        const qsizetype debut = texte.indexOf(u"\r\n"_s, texte.indexOf(u'-', p)) + 2;
        const qsizetype fin = texte.indexOf(u"\r\n"_s, debut);
        const QString chiffres = texte.mid(debut, fin < 0 ? -1 : fin - debut);
        for (qsizetype i = 0; i + 1 < chiffres.size(); i += 2)
            image[adresse++] = chiffres.mid(i, 2).toInt(nullptr, 16);
    }
    return image;
}

} // namespace olbrask::test
