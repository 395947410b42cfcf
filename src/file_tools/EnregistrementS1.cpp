#include "EnregistrementS1.h"

#include "ChecksumS1S9.h"
#include "platform/Texte.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

bool estChiffreHexa(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

} // namespace

QString enregistrementS1(int Adresse, QStringView Donnees) {
    QString champs;
    champs.reserve(Donnees.size() + 6);
    champs.append(hexa2(static_cast<std::int32_t>(Donnees.size() / 2 + 3)))
        .append(hexa4(Adresse))
        .append(Donnees);
    QString ligne;
    ligne.reserve(champs.size() + 4);
    return ligne.append(u"S1").append(champs).append(F_CalculCheckSumS1S9(champs));
}

LectureS1 lectureEnregistrementS1(QStringView Ligne) {
    LectureS1 lu;
    for (qsizetype i = 2; i < Ligne.size(); ++i) {
        if (!estChiffreHexa(Ligne[i])) {
            lu.defaut = LectureS1::Defaut::Caractere;
            lu.PositionCaractere = i + 1;
            return lu;
        }
    }
    if (Ligne.size() < 4) {
        lu.defaut = LectureS1::Defaut::Longueur;
        return lu;
    }
    const QString champs = texte::majusculesAscii(Ligne.sliced(2, Ligne.size() - 2));
    lu.Compte = F_HexaEnValeur(QStringView(champs).first(2), QString());
    if (lu.Compte < 3) {
        lu.defaut = LectureS1::Defaut::Compte;
        return lu;
    }
    if (Ligne.size() != 4 + 2 * lu.Compte) {
        lu.defaut = LectureS1::Defaut::Longueur;
        return lu;
    }
    lu.Adresse = F_HexaEnValeur(QStringView(champs).sliced(2, 4), QString());
    lu.Donnees = champs.sliced(6, champs.size() - 8);
    lu.CheckSumCalcule = F_CalculCheckSumS1S9(champs.first(champs.size() - 2));
    lu.CheckSumLu = Ligne.last(2).toString();
    if (lu.CheckSumCalcule != champs.last(2)) lu.defaut = LectureS1::Defaut::CheckSum;
    return lu;
}

} // namespace olbrask
