/*
 * Turns an S1/S9 file back into a header line and one run of hexadecimal digits. The conversion
 * hands the lines in order to a reader object, which checks each S1 line, gathers its data and
 * remembers the address where the next record must start. The first refusal stops the reading, and
 * the reader's state then holds both the box to show and the data accepted before it. The output
 * is opened only once the reading is over, so a file that cannot be read gives no output.
 */
#include "ConversionS1S9EnTexte.h"

#include "EnregistrementS1.h"
#include "FichiersS1S9.h"
#include "platform/Hexa.h"
#include "platform/TextFiles.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// Characters 5 to 8 of the line, its address when it is whole, the digits in capitals.
QString entete(QStringView Ligne) {
    // mid, unlike sliced, accepts a line shorter than eight characters: a refused "S11234" adds
    // only "34". The fixed words keep the header from being empty, so an empty Entete means that
    // no S1 line has been met.
    QString texte = u"Ce programme a été implanté en $"_s;
    for (QChar c : Ligne.mid(4, 4))
        texte += QChar(hexa::majuscule(c.unicode()));
    return texte;
}

// Needs a line whose count and length agree: the count is then at least 3 and the line at least 10
// characters long, so both sliced and last stay within it.
QString refusCheckSum(QStringView Ligne, const LectureS1& Lu) {
    const QString& crlf = commun().CRLF;
    return u"M010 : Une erreur de CHECKSUM a été détecter dans la ligne S1S9 suivante :"_s + crlf +
           Ligne.toString() + crlf + u"à l'adresse $"_s + Ligne.sliced(4, 4).toString() + crlf +
           u"CheckSum recalculé par le programme = "_s + F_ValeurEnHexa2(Lu.CheckSumCalcule) +
           crlf + u"CheckSum trouvé dans la ligne concernée = "_s + Ligne.last(2).toString();
}

QString raisonIncomplet(QStringView Ligne, const LectureS1& Lu) {
    const QString compte = u"($"_s + F_ValeurEnHexa2(Lu.Compte) + u')';
    switch (Lu.defaut) {
    case LectureS1::Defaut::Caractere:
        return u"son caractère n° "_s + QString::number(Lu.PositionCaractere) +
               u" n'est pas un chiffre HEXADECIMAL."_s;
    case LectureS1::Defaut::Compte:
        return u"son nombre d'octets "_s + compte +
               u" ne laisse pas de place pour l'adresse et le CheckSum."_s;
    default:
        // With fewer than four characters the count was not read and Lu.Compte is still 0, so it
        // must not be quoted.
        if (Ligne.size() < 4) return u"elle est coupée avant son nombre d'octets."_s;
        // The count covers address, data and checksum at two digits a byte, after the four
        // characters of "S1" and the count itself: $05 asks for 4 + 2 * 5 = 14.
        return u"elle a "_s + QString::number(Ligne.size()) +
               u" caractères, alors que son nombre d'octets "_s + compte + u" en demande "_s +
               QString::number(4 + 2 * Lu.Compte) + u'.';
    }
}

QString enteteIncomplet(qint64 Numero) {
    return u"M021 : La ligne n° "_s + QString::number(Numero) +
           u" du fichier n'est pas un enregistrement S1 complet :"_s + commun().CRLF;
}

QString refusIncomplet(QStringView Ligne, qint64 Numero, const LectureS1& Lu) {
    return enteteIncomplet(Numero) + Ligne.toString() + commun().CRLF + raisonIncomplet(Ligne, Lu);
}

// The line is not quoted, since only its start is held.
QString refusTropLongue(qint64 Numero) {
    return enteteIncomplet(Numero) + u"elle a plus de "_s +
           QString::number(LecteurS1S9::LongueurMaxi) +
           u" caractères, plus qu'aucun enregistrement S1."_s;
}

// A record whose data would lie beyond the last byte of memory: past it from its own
// address, or after a record that ends there.
QString refusFinMemoire(QStringView Ligne, qint64 Numero, const LectureS1& Lu, bool Suite) {
    const QString& crlf = commun().CRLF;
    const qsizetype octets = Lu.donnees().size() / 2;
    const QString raison =
        Suite
            ? u"l'enregistrement S1 précédent s'arrête à l'adresse $FFFF, la dernière de la "_s
              u"mémoire."_s
            : QString::number(octets) + u" octets implantés à partir de $"_s +
                  F_ValeurEnHexa4(Lu.Adresse) + u" : au plus "_s + placeAvantFinMemoire(Lu.Adresse);
    return u"M023 : Les données de la ligne n° "_s + QString::number(Numero) +
           u" du fichier dépasseraient l'adresse $FFFF :"_s + crlf + Ligne.toString() + crlf +
           raison;
}

// Both addresses are below FinMemoire: the expected one follows an accepted record, the
// one found is read from 4 digits.
QString refusAdresse(QStringView Ligne, qint64 Numero, std::int64_t Attendue, int Trouvee) {
    const QString& crlf = commun().CRLF;
    return u"M022 : L'adresse de la ligne n° "_s + QString::number(Numero) +
           u" ne suit pas les données de l'enregistrement S1 précédent :"_s + crlf +
           Ligne.toString() + crlf + u"adresse attendue $"_s +
           F_ValeurEnHexa4(static_cast<std::int32_t>(Attendue)) + u", adresse trouvée $"_s +
           F_ValeurEnHexa4(Trouvee);
}

} // namespace

bool LecteurS1S9::ligne(QStringView Ligne, qint64 Numero, bool Coupee) {
    const bool s1 = Ligne.size() >= 2 && (Ligne[0] == u'S' || Ligne[0] == u's') && Ligne[1] == u'1';
    if (!s1) return true;
    // The first S1 line gives the header, even when it is refused.
    if (Entete.isEmpty()) Entete = entete(Ligne);
    // This comes before the record is read: the first 514 characters of a longer line with the
    // count FF have the length of a whole record and could pass for one.
    if (Coupee) {
        Refus = refusTropLongue(Numero);
        return false;
    }
    lectureEnregistrementS1(Ligne, lu_);
    const LectureS1& lu = lu_;
    using Defaut = LectureS1::Defaut;
    if (lu.defaut != Defaut::Aucun && lu.defaut != Defaut::CheckSum) {
        Refus = refusIncomplet(Ligne, Numero, lu);
        return false;
    }
    // Here the fields are whole and only the checksum differs, so the box can quote the address
    // and both sums.
    if (lu.defaut == Defaut::CheckSum) {
        Refus = refusCheckSum(Ligne, lu);
        return false;
    }
    // fin is one past the last data byte. 16 bytes at $FFF0 give $10000, which is accepted; a 17th
    // is refused.
    const std::int64_t fin = lu.Adresse + lu.donnees().size() / 2;
    // Tested before the expected address is compared: once a record ends at FinMemoire, that
    // address no longer fits four digits, and another S1 record is refused whatever its own
    // address.
    if (adresseSuivante_ == FinMemoire || fin > FinMemoire) {
        Refus = refusFinMemoire(Ligne, Numero, lu, adresseSuivante_ == FinMemoire);
        return false;
    }
    // -1 stands until a record is accepted, so the first one may start anywhere.
    if (adresseSuivante_ >= 0 && lu.Adresse != adresseSuivante_) {
        Refus = refusAdresse(Ligne, Numero, adresseSuivante_, lu.Adresse);
        return false;
    }
    // Reached only after every check, so a refused record changes neither the expected address nor
    // the data. The digits are appended now because donnees() is a view into lu_, which the next
    // S1 line overwrites.
    adresseSuivante_ = fin;
    Donnees += lu.donnees();
    return true;
}

ResultatTraitement convertirS1S9EnTexte(const QString& Entree) {
    platform::TextReader lecteur;
    // Of a line longer than any record only its start is held, which tells its type.
    lecteur.setLineCut(LecteurS1S9::LongueurMaxi);
    if (const platform::FileError erreur = lecteur.open(Entree); erreur.failed())
        return refusLectureS1S9(erreur, Entree);
    LecteurS1S9 s1s9;
    QString ligne;
    for (qint64 numero = 1; lecteur.readLine(ligne); ++numero)
        if (!s1s9.ligne(ligne, numero, lecteur.lineCut())) break;
    // A reading error wins over a refusal and returns before the output is created.
    if (lecteur.error().failed()) return refusLectureS1S9(lecteur.error(), Entree);

    const QString sortie = cheminSortieS1S9(Entree, u"----Traité de TxtS1S9 en Txt "_s);
    platform::TextWriter ecriture;
    platform::FileError erreur = ecriture.open(sortie);
    if (!erreur.failed()) {
        if (!s1s9.Entete.isEmpty()) ecriture.writeLine(s1s9.Entete);
        ecriture.write(s1s9.Donnees);
        // The writes are not tested one by one; the result of close stands for them all.
        erreur = ecriture.close();
    }
    if (erreur.failed()) return refusEcritureS1S9(erreur, sortie);
    // A refusal still returns the path, because the file exists with the records accepted before
    // it; when the first record is refused it has the header alone.
    if (!s1s9.Refus.isEmpty()) return {s1s9.Refus, platform::StyleCritique, sortie};
    return {u"M011 : Conversion au Format TXT Terminée."_s, platform::StyleInformation, sortie};
}

} // namespace olbrask
