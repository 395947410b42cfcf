#include "FormesLigne.h"

#include "platform/Texte.h"

namespace olbrask::formes {

using namespace Qt::Literals::StringLiterals;

namespace {

QStringView partie(const LigneDesassemblage& ligne, Champ de, Champ a) {
    const int debut = debutChamp(de);
    return ligne.texte().sliced(debut, debutChamp(a) + largeurChamp(a) - debut);
}

// The trimmed field, then "-" up to its width.
QString tirets(QStringView champ) {
    QString texte = texte::sansBlancs(champ).toString();
    return texte.leftJustified(champ.size(), u'-');
}

} // namespace

QStringView blancs(int n) {
    static const QString reserve(2 * LongueurLigneDesassemblage, u' ');
    return QStringView(reserve).first(n < 0 ? 0 : n);
}

void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               QStringView Commentaire) {
    Fichier.writeLine({Ligne.texte(), Commentaire});
}

void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               QStringView Commentaire, QStringView SuiteCommentaire) {
    Fichier.writeLine({Ligne.texte(), Commentaire, SuiteCommentaire});
}

void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               QByteArrayView Commentaire, QStringView SuiteCommentaire) {
    Fichier.writeLine({Ligne.texte()}, Commentaire, SuiteCommentaire);
}

void ligneCommentaireVide(ListingDesassemblage& Fichier, QStringView Numero) {
    Fichier.writeLine({Numero, blancs(LgAvantCommentaire), u";"});
}

void texteColonneEtiquette(ListingDesassemblage& Fichier, QStringView Numero, QStringView Texte) {
    Fichier.writeLine({Numero, blancs(LgAvantEtiquette), Texte});
}

void texteColonneEtiquette(ListingDesassemblage& Fichier, QStringView Numero,
                           QByteArrayView Texte) {
    Fichier.writeLine({Numero, blancs(LgAvantEtiquette)}, Texte);
}

void ligneSansColonnesHexa(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                           QStringView Commentaire) {
    Fichier.writeLine({Ligne.champ(Champ::NumLigne), blancs(LgAvantEtiquette),
                       partie(Ligne, Champ::Etiquette, Champ::Separ8), Commentaire});
}

void ligneDonnees(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                  QStringView Adresse, QStringView Commentaire) {
    Fichier.writeLine({partie(Ligne, Champ::NumLigne, Champ::Separ1), Adresse,
                       blancs(LgAdrAEtiquette), partie(Ligne, Champ::Etiquette, Champ::Separ8),
                       Commentaire});
}

void ligneIndication(ListingDesassemblage& Fichier, QStringView Numero, QStringView Texte) {
    Fichier.writeLine({Numero, blancs(LgAvantCommentaire), Texte});
}

void ligneErreur(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                 QStringView Message) {
    static const QString etiquette(largeurChamp(Champ::Etiquette), u'-');
    Fichier.writeLine({u"|--->--", Ligne.champ(Champ::AdresseHexa), u"-",
                       tirets(Ligne.champ(Champ::MnemoniqueHexa)), u"-",
                       tirets(Ligne.champ(Champ::OperandeHexa)), u"-", u"----", u"--", etiquette,
                       u"-", tirets(Ligne.champ(Champ::Mnemonique)), u"-",
                       Ligne.contenu(Champ::Operande), u"-----", Message});
}

} // namespace olbrask::formes
