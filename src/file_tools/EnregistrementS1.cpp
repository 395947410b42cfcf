#include "EnregistrementS1.h"

#include "ChecksumS1S9.h"
#include "ChiffresHexa.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of digits in capitals.
int valeur(QStringView Chiffres) {
    int v = 0;
    for (QChar c : Chiffres)
        v = 16 * v + static_cast<int>(valeurChiffreMajuscule(c.unicode()));
    return v;
}

} // namespace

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
    const auto octet = [&p](unsigned valeur) {
        *p++ = u"0123456789ABCDEF"[(valeur >> 4) & 0xF];
        *p++ = u"0123456789ABCDEF"[valeur & 0xF];
    };
    *p++ = u'S';
    *p++ = u'1';
    octet(static_cast<unsigned>(Donnees.size() / 2 + 3));
    octet(static_cast<unsigned>(Adresse) >> 8);
    octet(static_cast<unsigned>(Adresse));
    p = std::copy(Donnees.utf16(), Donnees.utf16() + Donnees.size(), p);
    // The fields are pairs of digits: the checksum function's sum, without its refusal.
    octet(sommeControleS1S9(QStringView(debut + 2, taille - 4)));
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
        champ[i - 2] = chiffreMajuscule(Ligne[i].unicode());
        if (champ[i - 2] == 0) {
            Lu.defaut = Defaut::Caractere;
            Lu.PositionCaractere = i + 1;
            return;
        }
    }
    if (Ligne.size() < 4) {
        Lu.defaut = Defaut::Longueur;
        return;
    }
    const QStringView champs = Lu.Champs;
    Lu.Compte = valeur(champs.first(2));
    if (Lu.Compte < 3) {
        Lu.defaut = Defaut::Compte;
        return;
    }
    if (Ligne.size() != 4 + 2 * Lu.Compte) {
        Lu.defaut = Defaut::Longueur;
        return;
    }
    Lu.Adresse = valeur(champs.sliced(2, 4));
    // Every field is a pair of digits: the checksum function's sum, without its refusal.
    Lu.CheckSumCalcule = sommeControleS1S9(champs.first(champs.size() - 2));
    if (Lu.CheckSumCalcule != valeur(champs.last(2))) Lu.defaut = Defaut::CheckSum;
}

} // namespace olbrask
