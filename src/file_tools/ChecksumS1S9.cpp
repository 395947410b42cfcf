#include "ChecksumS1S9.h"

#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of each character code below 128; any other character counts 0.
constexpr std::array<std::uint8_t, 128> ValeursChiffres = [] {
    std::array<std::uint8_t, 128> valeurs{};
    for (int c = '0'; c <= '9'; ++c)
        valeurs[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        valeurs[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    return valeurs;
}();

unsigned valeurChiffre(char16_t c) {
    return c < 128 ? ValeursChiffres[c] : 0;
}

} // namespace

std::uint8_t sommeControleS1S9(QStringView Paires) {
    std::uint32_t somme = 0;
    const char16_t* c = Paires.utf16();
    for (qsizetype i = 0; i + 1 < Paires.size(); i += 2)
        somme += 16 * valeurChiffre(c[i]) + valeurChiffre(c[i + 1]);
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
