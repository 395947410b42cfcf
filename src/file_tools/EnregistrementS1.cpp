#include "EnregistrementS1.h"

#include "ChecksumS1S9.h"
#include "platform/Hexa.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString enregistrementS1(int Adresse, QStringView Donnees) {
    QString ligne;
    ecrireEnregistrementS1(ligne, Adresse, Donnees);
    return ligne;
}

void ecrireEnregistrementS1(QString& Ligne, int Adresse, QStringView Donnees) {
    // Written in place: a converted image is thousands of records.
    const qsizetype taille = 8 + Donnees.size() + 2;
    Ligne.resize(taille);
    char16_t* const debut = reinterpret_cast<char16_t*>(Ligne.data());
    char16_t* p = debut;
    *p++ = u'S';
    *p++ = u'1';
    p = hexa::ecrireOctet(p, static_cast<std::uint32_t>(Donnees.size() / 2 + 3));
    p = hexa::ecrireChiffres(p, static_cast<std::uint32_t>(Adresse), 4);
    p = std::copy(Donnees.utf16(), Donnees.utf16() + Donnees.size(), p);
    // The fields are pairs of digits: the checksum function's sum, without its refusal.
    hexa::ecrireOctet(p, sommeControleS1S9(QStringView(debut + 2, taille - 4)));
}

LectureS1 lectureEnregistrementS1(QStringView Ligne) {
    LectureS1 lu;
    lectureEnregistrementS1(Ligne, lu);
    return lu;
}

void lectureEnregistrementS1(QStringView Ligne, LectureS1& Lu) {
    using Defaut = LectureS1::Defaut;
    Lu.defaut = Defaut::Aucun;
    Lu.Compte = Lu.Adresse = Lu.CheckSumCalcule = 0;
    Lu.PositionCaractere = 0;
    // The fields in capitals, in the room the reading kept from the line before.
    Lu.Champs.resize(std::max<qsizetype>(Ligne.size() - 2, 0));
    char16_t* champ = reinterpret_cast<char16_t*>(Lu.Champs.data());
    for (qsizetype i = 2; i < Ligne.size(); ++i) {
        const char16_t c = Ligne[i].unicode();
        if (hexa::chiffre(c) < 0) {
            Lu.defaut = Defaut::Caractere;
            Lu.PositionCaractere = i + 1;
            return;
        }
        champ[i - 2] = hexa::majuscule(c);
    }
    if (Ligne.size() < 4) {
        Lu.defaut = Defaut::Longueur;
        return;
    }
    const QStringView champs = Lu.Champs;
    Lu.Compte = hexa::octetMajuscule(champs.first(2));
    if (Lu.Compte < 3) {
        Lu.defaut = Defaut::Compte;
        return;
    }
    if (Ligne.size() != 4 + 2 * Lu.Compte) {
        Lu.defaut = Defaut::Longueur;
        return;
    }
    Lu.Adresse = hexa::motMajuscule(champs.sliced(2, 4));
    // Every field is a pair of digits: the checksum function's sum, without its refusal.
    Lu.CheckSumCalcule = sommeControleS1S9(champs.first(champs.size() - 2));
    if (Lu.CheckSumCalcule != hexa::octetMajuscule(champs.last(2))) Lu.defaut = Defaut::CheckSum;
}

} // namespace olbrask
