#pragma once

#include "LigneDesassemblage.h"
#include "ListingDesassemblage.h"

#include <QStringView>

// The forms of line of the disassembly listing, each written as one line of the file.
namespace olbrask::formes {

// The record's 100 characters, then the comment.
void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               QStringView Commentaire);
// The same, the comment in two parts.
void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               QStringView Commentaire, QStringView SuiteCommentaire);
// The same, the comment the bytes of a listing read back, then a text after it.
void ligneCode(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
               QByteArrayView Commentaire, QStringView SuiteCommentaire);
// The number, 95 blanks and ";".
void ligneCommentaireVide(ListingDesassemblage& Fichier, QStringView Numero);
// The number, 26 blanks, then a text that begins in the label column.
void texteColonneEtiquette(ListingDesassemblage& Fichier, QStringView Numero, QStringView Texte);
// The same, the text the bytes of a listing read back.
void texteColonneEtiquette(ListingDesassemblage& Fichier, QStringView Numero, QByteArrayView Texte);
// The number, 26 blanks, the fields from the label to the last separator, the comment.
void ligneSansColonnesHexa(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                           QStringView Commentaire);
// The number, its separator, an address (or four blanks), 20 blanks, the fields from the
// label to the last separator, the comment.
void ligneDonnees(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                  QStringView Adresse, QStringView Commentaire);
// The number, 95 blanks, then the text.
void ligneIndication(ListingDesassemblage& Fichier, QStringView Numero, QStringView Texte);
// "|--->" and the line's fields dash-filled, then the message.
void ligneErreur(ListingDesassemblage& Fichier, const LigneDesassemblage& Ligne,
                 QStringView Message);

// n blanks, shared; n up to the length of a line.
QStringView blancs(int n);

} // namespace olbrask::formes
