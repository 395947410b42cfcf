#pragma once

#include <QChar>
#include <QStringView>
#include <array>
#include <optional>

namespace olbrask::encodage {

// The quoted characters that would disturb the search of the operators, and the token
// that stands for each until the term is converted; a token's value is its character's code.
struct JetonCaractere {
    QChar caractere;
    QStringView jeton;
};
inline constexpr std::array<JetonCaractere, 10> JetonsCaracteres{{
    {u'\0', u"{CarNull}"},
    {u',', u"{Virgule}"},
    {u'+', u"{plus}"},
    {u'-', u"{moin}"},
    {u'*', u"{mult}"},
    {u'/', u"{divi}"},
    {u'(', u"{ParOuv}"},
    {u')', u"{ParFer}"},
    {u'\'', u"{SimplCot}"},
    {u' ', u"{Space}"},
}};

// The token of a character quoted in an operand; empty for a character that stays as
// it is. The character of code 0 takes its token only as the whole operand.
inline QStringView jetonDuCaractere(QChar c) {
    for (const JetonCaractere& j : JetonsCaracteres)
        if (j.caractere == c && c != u'\0') return j.jeton;
    return {};
}
inline QStringView jetonDuCaractereNul() {
    return JetonsCaracteres.front().jeton;
}

// The code a token stands for; nothing for a text that is no token.
inline std::optional<int> codeDuJeton(QStringView t) {
    for (const JetonCaractere& j : JetonsCaracteres)
        if (t == j.jeton) return j.caractere.unicode();
    return std::nullopt;
}

} // namespace olbrask::encodage
