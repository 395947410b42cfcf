/*
 * Turns a file of hexadecimal digits into S1 records closed by the end record. The input is read
 * in blocks, with every character checked and counted but only as many digits kept as memory could
 * hold from the start address. The total then decides whether the run is whole and fits. Only
 * after these checks is the output opened and the kept digits cut into records, so a refused input
 * creates no file.
 */
#include "ConversionTexteEnS1S9.h"

#include "EnregistrementS1.h"
#include "FichiersS1S9.h"
#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/Hexa.h"
#include "platform/TextFiles.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype Bloc = 1 << 16;

bool estChiffreHexa(char c) {
    return hexa::chiffre(c) >= 0;
}

ResultatTraitement refus(const QString& Message) {
    return {Message, platform::StyleCritique, {}};
}

// A printable character is shown with its code, as "G" ($47), any other by its code alone. A line
// end is named because it is refused too, even at the very end of the input.
QString refusCaractere(unsigned char Octet, qint64 Position) {
    QString caractere = u"$"_s + F_ValeurEnHexa2(Octet);
    if (Octet >= 0x20 && Octet <= 0x7E)
        caractere = u"\""_s + QChar(static_cast<char16_t>(Octet)) + u"\" ("_s + caractere + u')';
    else if (Octet == '\r' || Octet == '\n')
        caractere += u" (une fin de ligne)"_s;
    return u"M018 : Le fichier à convertir ne doit contenir que des chiffres HEXADECIMAUX :"_s +
           commun().CRLF + u"le caractère "_s + caractere + u" à la position "_s +
           QString::number(Position) + u" n'en est pas un."_s;
}

// The input's digits, every one of them looked at, those that can fit in memory from
// the address kept (upper-case); or the box that refuses the input.
struct Chiffres {
    QString gardes;
    qint64 total = 0;
    QString refus;
};

Chiffres lireChiffres(const QString& Entree, int Adresse) {
    Chiffres lus;
    platform::BinaryReader lecteur;
    if (const platform::FileError erreur = lecteur.open(Entree); erreur.failed()) {
        lus.refus = refusLectureS1S9(erreur, Entree).Message;
        return lus;
    }
    // Two digits for each byte left in memory, plus one: from $FFFE, 2 * 2 + 1 = 5. An accepted
    // input has at most 4 there, so it is always kept whole, while a huge one does not fill
    // memory.
    const qint64 aGarder = 2 * (FinMemoire - Adresse) + 1;
    QByteArray gardes;
    for (;;) {
        const QByteArray bloc = lecteur.read(lus.total, Bloc);
        if (lecteur.error().failed()) {
            lus.refus = refusLectureS1S9(lecteur.error(), Entree).Message;
            return lus;
        }
        const char* const fin = bloc.constData() + bloc.size();
        if (const char* refuse = std::find_if_not(bloc.constData(), fin, estChiffreHexa);
            refuse != fin) {
            // The position counts from 1 over the whole file: the first character of the second
            // block is 65536 + 0 + 1 = 65537.
            lus.refus = refusCaractere(static_cast<unsigned char>(*refuse),
                                       lus.total + (refuse - bloc.constData()) + 1);
            return lus;
        }
        if (gardes.size() < aGarder)
            gardes += bloc.first(qMin(bloc.size(), aGarder - gardes.size()));
        lus.total += bloc.size();
        // A short block is the last. A file whose size is an exact multiple of Bloc takes one more
        // read, which comes back empty.
        if (bloc.size() < Bloc) break;
    }
    // The capitals are required: the checksum counts a lower-case digit as 0.
    for (char& c : gardes)
        c = hexa::majuscule(c);
    lus.gardes = platform::decodeCp1252(gardes);
    return lus;
}

// The refusal of a run of digits that is no whole run of bytes within memory.
QString refusEtendue(qint64 Chiffres, int Adresse) {
    if (Chiffres % 2 != 0)
        return u"M019 : Le fichier à convertir contient un nombre impair de chiffres "_s
               u"HEXADECIMAUX ("_s +
               QString::number(Chiffres) + u") : son dernier octet est incomplet."_s;
    // The end may equal FinMemoire: from $FFF0, 32 digits pass and 34 are refused. An empty input
    // passes too and gives the end record alone.
    if (Adresse + Chiffres / 2 <= FinMemoire) return QString();
    return u"M020 : Les "_s + QString::number(Chiffres / 2) +
           u" octets du fichier, implantés à partir de $"_s + F_ValeurEnHexa4(Adresse) +
           u", dépasseraient l'adresse $FFFF !"_s + commun().CRLF + u"Au plus "_s +
           placeAvantFinMemoire(Adresse);
}

// The records of the digits, then the end record, into the output.
platform::FileError ecrireEnregistrements(const QString& Sortie, QStringView Donnees, int Adresse,
                                          int Taille) {
    platform::TextWriter ecriture;
    if (const platform::FileError erreur = ecriture.open(Sortie); erreur.failed()) return erreur;
    const qsizetype pas = 2 * static_cast<qsizetype>(Taille);
    QString ligne;
    // With Taille 16 from $1000, 40 digits give 32 at $1000 and the last 8 at $1010. Taille must
    // be at least 1, or p would not advance, and at most 252, since the count Taille + 3 has two
    // digits.
    for (qsizetype p = 0; p < Donnees.size(); p += pas, Adresse += Taille) {
        ecrireEnregistrementS1(ligne, Adresse, Donnees.sliced(p, qMin(pas, Donnees.size() - p)));
        ecriture.writeLine(ligne);
    }
    ecriture.writeLine(EnregistrementFinS9);
    return ecriture.close();
}

} // namespace

ResultatTraitement convertirTexteEnS1S9(const QString& Entree, int Adresse, int Taille) {
    const Chiffres chiffres = lireChiffres(Entree, Adresse);
    // A refusal while reading comes first, because the total is then only partial.
    const QString refusEntree =
        chiffres.refus.isEmpty() ? refusEtendue(chiffres.total, Adresse) : chiffres.refus;
    if (!refusEntree.isEmpty()) return refus(refusEntree);
    const QString sortie = cheminSortieS1S9(Entree, u"----Traité de Txt en TxtS1S9 "_s);
    if (const platform::FileError erreur =
            ecrireEnregistrements(sortie, chiffres.gardes, Adresse, Taille);
        erreur.failed())
        return refusEcritureS1S9(erreur, sortie);
    return {u"M008 : Conversion au Format S1S9 Terminée."_s, platform::StyleInformation, sortie};
}

} // namespace olbrask
