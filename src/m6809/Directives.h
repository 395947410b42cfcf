#pragma once

#include <QStringView>
#include <array>
#include <cstddef>
#include <string_view>

namespace olbrask::m6809 {

// A directive word of the assembler's sources: whether the assembler processes it (it
// refuses the others), whether it gives data bytes, and whether the addressing-mode
// lookup names it a directive.
struct Directive {
    std::u16string_view nom;
    bool traitee;
    bool donnees;
    bool nommeeParLeMode;
};

// clang-format off
inline constexpr std::array<Directive, 19> Directives{{
    {u"ORG",   true,  false, true},
    {u"END",   true,  false, true},
    {u"EQU",   true,  false, true},
    {u"FCB",   true,  true,  true},
    {u"FDB",   true,  true,  true},
    {u"FCC",   true,  true,  true},
    {u"RMB",   true,  false, true},
    {u"SETDP", true,  false, true},
    {u"BSZ",   false, false, false},
    {u"FAIL",  false, false, true},
    {u"FILL",  false, false, false},
    {u"NAM",   false, false, true},
    {u"OPT",   false, false, true},
    {u"PAGE",  false, false, true},
    {u"REG",   false, false, true},
    {u"SET",   false, false, true},
    {u"SPC",   false, false, true},
    {u"TTL",   false, false, true},
    {u"ZMB",   false, false, false},
}};
// clang-format on

// The directive named exactly Nom; nullptr for any other text. Each caller tests the
// flag it is about.
inline const Directive* F_Directive(QStringView Nom) {
    for (const Directive& d : Directives)
        if (Nom == QStringView(d.nom)) return &d;
    return nullptr;
}

// The names of the directives whose field Champ is Valeur, in the table's order.
template <bool Directive::*Champ, bool Valeur = true>
consteval auto F_NomsDirectives() {
    constexpr std::size_t n = [] {
        std::size_t k = 0;
        for (const Directive& d : Directives)
            k += d.*Champ == Valeur;
        return k;
    }();
    std::array<std::u16string_view, n> noms{};
    std::size_t k = 0;
    for (const Directive& d : Directives)
        if (d.*Champ == Valeur) noms[k++] = d.nom;
    return noms;
}

} // namespace olbrask::m6809
