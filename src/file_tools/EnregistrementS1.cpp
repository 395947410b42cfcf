#include "EnregistrementS1.h"

#include "ChecksumS1S9.h"
#include "platform/Texte.h"
#include "shell/NotationHexa.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

bool estChiffreHexa(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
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
    texte::viderTexte(Lu.Champs);
    for (qsizetype i = 2; i < Ligne.size(); ++i) {
        if (!estChiffreHexa(Ligne[i])) {
            Lu.defaut = Defaut::Caractere;
            Lu.PositionCaractere = i + 1;
            return;
        }
    }
    if (Ligne.size() < 4) {
        Lu.defaut = Defaut::Longueur;
        return;
    }
    // Only digits by now: a letter a to f only needs its capital.
    texte::assignerTexte(Lu.Champs, Ligne.sliced(2));
    for (QChar& c : Lu.Champs)
        if (c >= u'a') c = QChar(c.unicode() - (u'a' - u'A'));
    const QStringView champs = Lu.Champs;
    Lu.Compte = F_HexaEnValeur(champs.first(2), QString());
    if (Lu.Compte < 3) {
        Lu.defaut = Defaut::Compte;
        return;
    }
    if (Ligne.size() != 4 + 2 * Lu.Compte) {
        Lu.defaut = Defaut::Longueur;
        return;
    }
    Lu.Adresse = F_HexaEnValeur(champs.sliced(2, 4), QString());
    // Every field is a pair of digits: the checksum function's sum, without its refusal.
    Lu.CheckSumCalcule = sommeControleS1S9(champs.first(champs.size() - 2));
    if (Lu.CheckSumCalcule != F_HexaEnValeur(champs.last(2), QString()))
        Lu.defaut = Defaut::CheckSum;
}

} // namespace olbrask
