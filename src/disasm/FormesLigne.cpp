#include "FormesLigne.h"

#include "TexteCourt.h"
#include "platform/TexteOctets.h"

#include <QByteArray>

namespace olbrask::formes {

namespace {

// The trimmed field, then "-" up to its width.
TexteCourt tirets(QByteArrayView champ) {
    TexteCourt texte;
    texte << texte::sansBlancs(champ);
    for (qsizetype i = QByteArrayView(texte).size(); i < champ.size(); ++i)
        texte << '-';
    return texte;
}

} // namespace

QByteArrayView blancs(int n) {
    static const QByteArray reserve(2 * LongueurLigneDesassemblage, ' ');
    return QByteArrayView(reserve).first(n < 0 ? 0 : n);
}

void ligneCommentaireVide(ListingDesassemblage& Fichier, QByteArrayView Numero) {
    Fichier.writeLine(Numero, blancs(LgAvantCommentaire), ";");
}

void ligneIndication(ListingDesassemblage& Fichier, QByteArrayView Numero, QStringView Texte) {
    Fichier.writeLine(Numero, blancs(LgAvantCommentaire), Texte);
}

void ligneErreur(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                 QStringView Message) {
    static const QByteArray etiquette(largeurChamp(Champ::Etiquette), '-');
    Fichier.writeLine("|--->--", Ligne.champ(Champ::AdresseHexa), "-",
                      tirets(Ligne.champ(Champ::MnemoniqueHexa)), "-",
                      tirets(Ligne.champ(Champ::OperandeHexa)), "-", "----", "--", etiquette, "-",
                      tirets(Ligne.champ(Champ::Mnemonique)), "-", Ligne.contenu(Champ::Operande),
                      "-----", Message);
}

} // namespace olbrask::formes
