#pragma once

#include "LigneDesassemblage.h"
#include "ListingDesassemblage.h"

#include <QByteArrayView>
#include <QStringView>

// The forms of line of the disassembly listing, each written as one line of the file. The
// texts after the columns are texts of characters or bytes of the code page, as the
// listing's lines take them.
namespace olbrask::formes {

// n blanks, shared; n up to the length of a line.
QByteArrayView blancs(int n);

// The record's 100 characters, then the comment, in one part or more.
template <typename... Commentaire>
void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               const Commentaire&... Parties) {
    Fichier.writeLine(Ligne.texte(), Parties...);
}
// The number, 95 blanks and ";".
void ligneCommentaireVide(ListingDesassemblage& Fichier, QByteArrayView Numero);
// The number, 26 blanks, then a text that begins in the label column.
template <typename Texte>
void texteColonneEtiquette(ListingDesassemblage& Fichier, QByteArrayView Numero,
                           const Texte& Suite) {
    Fichier.writeLine(Numero, blancs(LgAvantEtiquette), Suite);
}
// The number, 26 blanks, the fields from the label to the last separator, the comment.
template <typename Commentaire>
void ligneSansColonnesHexa(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                           const Commentaire& Suite) {
    Fichier.writeLine(Ligne.champ(Champ::NumLigne), blancs(LgAvantEtiquette),
                      Ligne.texte().sliced(debutChamp(Champ::Etiquette)), Suite);
}
// The number, its separator, an address (or four blanks), 20 blanks, the fields from the
// label to the last separator, the comment.
template <typename Adresse, typename Commentaire>
void ligneDonnees(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                  const Adresse& Colonnes, const Commentaire& Suite) {
    Fichier.writeLine(Ligne.texte().first(debutChamp(Champ::AdresseHexa)), Colonnes,
                      blancs(LgAdrAEtiquette), Ligne.texte().sliced(debutChamp(Champ::Etiquette)),
                      Suite);
}
// The number, 95 blanks, then the text.
void ligneIndication(ListingDesassemblage& Fichier, QByteArrayView Numero, QStringView Texte);
// "|--->" and the line's fields dash-filled, then the message.
void ligneErreur(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                 QStringView Message);

} // namespace olbrask::formes
