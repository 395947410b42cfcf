/*
 * Computes the check byte of S1/S9 records from their digit pairs. One function returns the bare
 * byte for text already known to be paired; the other tests the length first, then gives the byte
 * as text.
 */
#include "ChecksumS1S9.h"

#include "platform/Hexa.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// A digit in capitals is worth its value; any other character, a lower-case digit
// included, 0.
std::uint32_t poids(char16_t c) {
    const int v = hexa::chiffreMajuscule(c);
    return v < 0 ? 0 : static_cast<std::uint32_t>(v);
}

} // namespace

std::uint8_t sommeControleS1S9(QStringView Paires) {
    std::uint32_t somme = 0;
    const char16_t* c = Paires.utf16();
    for (qsizetype i = 0; i + 1 < Paires.size(); i += 2)
        somme += 16 * poids(c[i]) + poids(c[i + 1]);
    // The cast after the complement keeps only the low byte: 03, 00 and 00 sum to 3, which gives
    // FC.
    return static_cast<std::uint8_t>(~somme);
}

QString F_CalculCheckSumS1S9(const QString& Texte) {
    if (Texte.size() % 2 != 0) {
        platform::ui().messageBox(
            u"F0301 : La taille de la chaîne de caractère traitée n'a pas une valeur paire !"_s,
            commun().NumVersion + u" : Fonction Calcul du CheckSum"_s, platform::StyleCritique);
        return u"-1"_s;
    }
    return F_ValeurEnHexa2(sommeControleS1S9(Texte));
}

} // namespace olbrask
