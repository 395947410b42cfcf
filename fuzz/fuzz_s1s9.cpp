// Feeds any bytes to the S1/S9 reader as the lines of a file, to the checksum as a text,
// and as a binary to the record writer, and stops on a crash, a sanitizer report or a
// broken outcome: a line is a whole record or tells what is wrong with it, the reader
// keeps only upper-case digit pairs, and the records written read back into the same
// digits.

#include "file_tools/ChecksumS1S9.h"
#include "file_tools/ConversionS1S9EnTexte.h"
#include "file_tools/EnregistrementS1.h"
#include "platform/Cp1252.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

platform::RecordingUserInterface silence;

void exiger(bool condition) {
    if (!condition) std::abort();
}

bool chiffresMajuscules(QStringView texte) {
    for (QChar c : texte)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
    return true;
}

// A line read alone: a whole record writes itself again as it was read, upper-cased.
void lireLigne(const QString& ligne) {
    const LectureS1 lu = lectureEnregistrementS1(ligne);
    using D = LectureS1::Defaut;
    exiger(lu.defaut == D::Caractere || lu.defaut == D::Longueur || lu.defaut == D::Compte ||
           lu.Champs.size() == 2 * lu.Compte + 2);
    if (lu.defaut != D::Aucun && lu.defaut != D::CheckSum) return;
    exiger(chiffresMajuscules(lu.Champs) && lu.Adresse >= 0 && lu.Adresse <= 0xFFFF);
    if (lu.defaut == D::Aucun)
        exiger(enregistrementS1(lu.Adresse, lu.donnees()) == u"S1"_s + lu.Champs);
}

// The whole input as a file of lines, each read as the file is: of a line longer than
// any record, its start only. Only an S1 line is refused, and the data stand from the
// header's address on, below the end of memory.
void lireFichier(const QString& texte) {
    LecteurS1S9 lecteur;
    const QStringList lignes = texte.split(u'\n');
    qint64 numero = 0;
    for (const QString& ligne : lignes) {
        const bool s1 = ligne.startsWith(u"S1"_s, Qt::CaseInsensitive);
        if (s1) lireLigne(ligne);
        const bool coupee = ligne.size() > LecteurS1S9::LongueurMaxi;
        if (!lecteur.ligne(coupee ? QStringView(ligne).first(LecteurS1S9::LongueurMaxi) : ligne,
                           ++numero, coupee)) {
            exiger(s1 && !lecteur.Refus.isEmpty());
            break;
        }
    }
    exiger(lecteur.Donnees.size() % 2 == 0 && chiffresMajuscules(lecteur.Donnees));
    exiger(lecteur.Entete.size() <= 36);
    if (!lecteur.Donnees.isEmpty()) {
        exiger(lecteur.Entete.size() == 36);
        const int debut = QStringView(lecteur.Entete).last(4).toInt(nullptr, 16);
        exiger(debut + lecteur.Donnees.size() / 2 <= 0x10000);
    }
}

void calculer(const QString& texte) {
    silence.boxes.clear();
    const QString somme = F_CalculCheckSumS1S9(texte);
    if (texte.size() % 2 != 0) {
        exiger(somme == u"-1"_s && silence.boxes.size() == 1);
    } else {
        exiger(silence.boxes.empty() && somme == F_ValeurEnHexa2(sommeControleS1S9(texte)));
    }
}

// The bytes as an image: its records, of the size the first byte chooses, read back.
void ecrireEtRelire(const std::uint8_t* data, std::size_t size) {
    const int taille = 2 + 2 * (data[0] % 49);
    const QString chiffres = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
            .toHex()
            .toUpper());
    const int debut = static_cast<int>(0x10000 - chiffres.size() / 2) * (data[0] & 1);
    LecteurS1S9 lecteur;
    qint64 numero = 0;
    for (qsizetype p = 0, adresse = debut; p < chiffres.size(); p += 2 * taille, adresse += taille)
        exiger(lecteur.ligne(enregistrementS1(static_cast<int>(adresse),
                                              QStringView(chiffres).sliced(p).first(qMin<qsizetype>(
                                                  2 * taille, chiffres.size() - p))),
                             ++numero));
    exiger(lecteur.Donnees == chiffres && lecteur.Refus.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepare = [] {
        platform::setUi(&silence);
        reinitialiserModuleCommun();
        S_InitialisationVariables();
        return true;
    }();
    (void)prepare;
    if (size == 0 || size > 0x10000) return 0;
    const QString texte =
        platform::decodeCp1252(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    lireFichier(texte);
    calculer(texte);
    ecrireEtRelire(data, size);
    return 0;
}
