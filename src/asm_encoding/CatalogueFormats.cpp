#include "CatalogueFormats.h"

#include "platform/Texte.h"

#include <algorithm>

namespace olbrask::format {

namespace {

using enum Position;

template <typename... Ps>
constexpr std::uint16_t pos(Ps... ps) {
    return static_cast<std::uint16_t>(((1u << static_cast<unsigned>(ps)) | ... | 0u));
}
constexpr Relation eq(Expression a, Expression b) {
    return {a, Comparaison::Egal, b};
}
constexpr Relation lt(Expression a, Expression b) {
    return {a, Comparaison::Inferieur, b};
}
constexpr Relation le(Expression a, Expression b) {
    return {a, Comparaison::InferieurOuEgal, b};
}
constexpr Relation gt(Expression a, Expression b) {
    return {a, Comparaison::Superieur, b};
}
constexpr Coupe de(Expression a, Expression b) {
    return {Terme::Plage, a, b};
}
constexpr Coupe adr{Terme::Adresse};
constexpr Coupe rien{};

// clang-format off
constexpr std::array<LigneFormat, 70> Catalogue{{
    // Group 1: the operand begins with the current address.
    {1, 1, u"*", u"*", true, 0, 0, {}, {},
     {adr, rien, rien, rien}, u"", u"*"},
    {2, 1, u"*+BBB", u"", false, pos(P1, E1), pos(P2, M1, M2, E2, D1, PO, PF),
     {eq(P1, 2), eq(E1, 1)}, {},
     {adr, de(P1 + 1, L), rien, rien}, u"", u"*+2"},
    {3, 1, u"*-BBB", u"", false, pos(M1, E1), pos(P1, P2, M2, E2, D1, PO, PF),
     {eq(M1, 2), eq(E1, 1)}, {},
     {adr, de(M1 + 1, L), rien, rien}, u"", u"*-2"},
    {4, 1, u"*+BBB+CCC", u"", false, pos(P1, E1, P2), pos(M1, M2, E2, D1, PO, PF),
     {eq(P1, 2), eq(E1, 1)}, {lt(3, P2), lt(P2, L)},
     {adr, de(3, P2 - 1), de(P2 + 1, L), rien}, u"", u"*+2+3"},
    {5, 1, u"*-BBB-CCC", u"", false, pos(M1, E1, M2), pos(P1, P2, E2, D1, PO, PF),
     {eq(M1, 2), eq(E1, 1)}, {lt(3, M2), lt(M2, L)},
     {adr, de(3, M2 - 1), de(M2 + 1, L), rien}, u"", u"*-2-3"},
    {6, 1, u"*+BBB-CCC", u"", false, pos(P1, E1, M1), pos(P2, M2, E2, D1, PO, PF),
     {eq(P1, 2), eq(E1, 1)}, {lt(3, M1), lt(M1, L)},
     {adr, de(3, M1 - 1), de(M1 + 1, L), rien}, u"", u"*+2-3"},
    {7, 1, u"*-BBB+CCC", u"", false, pos(M1, E1, P1), pos(P2, M2, E2, D1, PO, PF),
     {eq(M1, 2), eq(E1, 1)}, {lt(3, P1), lt(P1, L)},
     {adr, de(3, P1 - 1), de(P1 + 1, L), rien}, u"", u"*-2+3"},
    {8, 1, u"*+(BBB*CCC)", u"", false, pos(P1, E1, PO, PF, E2), pos(P2, M1, M2, D1),
     {eq(P1, 2), eq(E1, 1), eq(PO, 3), eq(PF, L)}, {lt(PO + 1, E2), lt(E2, L - 1)},
     {adr, de(4, E2 - 1), de(E2 + 1, L - 1), rien}, u"", u"*+(2*3)"},
    {9, 1, u"*-(BBB*CCC)", u"", false, pos(M1, E1, PO, PF, E2), pos(P1, P2, M2, D1),
     {eq(M1, 2), eq(E1, 1), eq(PO, 3), eq(PF, L)}, {lt(PO + 1, E2), lt(E2, L - 1)},
     {adr, de(4, E2 - 1), de(E2 + 1, L - 1), rien}, u"", u"*-(2*3)"},

    // Group 2: the operand begins with "(*+" (rows 10 to 15) or "(*-" (rows 16 to 21).
    {10, 2, u"(*+BBB)*CCC", u"(*+", false, pos(E2, PF), pos(P2, M1, M2, D1),
     {}, {lt(4, PFE), le(PFE, L - 2)},
     {adr, de(4, PFE - 1), de(PFE + 2, L), rien}, u"", u"(*+2)*3"},
    {11, 2, u"(*+BBB)/CCC", u"(*+", false, pos(D1, PF), pos(P2, M1, M2, E2),
     {}, {lt(4, PFD), le(PFD, L - 2)},
     {adr, de(4, PFD - 1), de(PFD + 2, L), rien}, u"S1242", u"(*+2)/4"},
    {12, 2, u"(*+BBB)/CCC+DDD", u"(*+", false, pos(P2, D1, PF), pos(M1, M2, E2),
     {}, {gt(PFD, 4), lt(PFD + 2, P2), lt(P2, L)},
     {adr, de(4, PFD - 1), de(PFD + 2, P2 - 1), de(P2 + 1, L)}, u"S1244", u"(*+2)/4+1"},
    {13, 2, u"(*+BBB)/CCC-DDD", u"(*+", false, pos(M1, D1, PF), pos(P2, M2, E2),
     {}, {gt(PFD, 4), lt(PFD + 2, M1), lt(M1, L)},
     {adr, de(4, PFD - 1), de(PFD + 2, M1 - 1), de(M1 + 1, L)}, u"S1246", u"(*+2)/4-1"},
    {14, 2, u"(*+BBB)*CCC+DDD", u"(*+", false, pos(P2, E2, PF), pos(M1, M2, D1),
     {}, {gt(PFE, 4), lt(PFE + 2, P2), lt(P2, L)},
     {adr, de(4, PFE - 1), de(PFE + 2, P2 - 1), de(P2 + 1, L)}, u"", u"(*+2)*3+1"},
    {15, 2, u"(*+BBB)*CCC-DDD", u"(*+", false, pos(M1, E2, PF), pos(P2, M2, D1),
     {}, {gt(PFE, 4), lt(PFE + 2, M1), lt(M1, L)},
     {adr, de(4, PFE - 1), de(PFE + 2, M1 - 1), de(M1 + 1, L)}, u"", u"(*+2)*3-1"},
    {16, 2, u"(*-BBB)*CCC", u"(*-", false, pos(E2, PF), pos(P1, P2, M2, D1),
     {}, {lt(4, PFE), le(PFE, L - 2)},
     {adr, de(4, PFE - 1), de(PFE + 2, L), rien}, u"", u"(*-2)*3"},
    {17, 2, u"(*-BBB)/CCC", u"(*-", false, pos(D1, PF), pos(P1, P2, M2, E2),
     {}, {lt(4, PFD), le(PFD, L - 2)},
     {adr, de(4, PFD - 1), de(PFD + 2, L), rien}, u"S1243", u"(*-2)/4"},
    {18, 2, u"(*-BBB)/CCC-DDD", u"(*-", false, pos(M2, D1, PF), pos(P1, P2, E2),
     {}, {gt(PFD, 4), lt(PFD + 2, M2), lt(M2, L)},
     {adr, de(4, PFD - 1), de(PFD + 2, M2 - 1), de(M2 + 1, L)}, u"S1245", u"(*-2)/4-1"},
    {19, 2, u"(*-BBB)/CCC+DDD", u"(*-", false, pos(P1, D1, PF), pos(M2, E2),
     {}, {gt(PFD, 4), lt(PFD + 2, P1), lt(P1, L)},
     {adr, de(4, PFD - 1), de(PFD + 2, P1 - 1), de(P1 + 1, L)}, u"S1247", u"(*-2)/4+1"},
    {20, 2, u"(*-BBB)*CCC-DDD", u"(*-", false, pos(M2, E2, PF), pos(P1, P2, D1),
     {}, {gt(PFE, 4), lt(PFE + 2, M2), lt(M2, L)},
     {adr, de(4, PFE - 1), de(PFE + 2, M2 - 1), de(M2 + 1, L)}, u"", u"(*-2)*3-1"},
    {21, 2, u"(*-BBB)*CCC+DDD", u"(*-", false, pos(P1, E2, PF), pos(M2, D1),
     {}, {gt(PFE, 4), lt(PFE + 2, P1), lt(P1, L)},
     {adr, de(4, PFE - 1), de(PFE + 2, P1 - 1), de(P1 + 1, L)}, u"", u"(*-2)*3+1"},

    // Group 3: a second "*" ends the operand.
    {22, 3, u"(AAA*BBB)+*", u"", false, pos(P1, E2, PO, PF, E1), pos(P2, M1, M2, D1),
     {eq(P1, L - 1), eq(E2, L), eq(PO, 1), eq(PF, L - 2)}, {lt(2, E1), lt(E1, PF - 1)},
     {de(2, E1 - 1), de(E1 + 1, PF - 1), adr, rien}, u"", u"(2*3)+*"},
    {23, 3, u"(AAA*BBB)-*", u"", false, pos(M1, E2, PO, PF, E1), pos(P1, P2, M2, D1),
     {eq(M1, L - 1), eq(E2, L), eq(PO, 1), eq(PF, L - 2)}, {lt(2, E1), lt(E1, PF - 1)},
     {de(2, E1 - 1), de(E1 + 1, PF - 1), adr, rien}, u"", u"(2*3)-*"},

    // Group 4: one "*", the last character.
    {24, 4, u"AAA+*", u"", false, pos(P1, E1), pos(P2, M1, M2, D1, PO, PF),
     {eq(P1, L - 1), eq(E1, L)}, {},
     {de(1, P1 - 1), adr, rien, rien}, u"", u"5+*"},
    {25, 4, u"AAA-*", u"", false, pos(M1, E1), pos(P1, P2, M2, D1, PO, PF),
     {eq(M1, L - 1), eq(E1, L)}, {},
     {de(1, M1 - 1), adr, rien, rien}, u"", u"5-*"},
    {26, 4, u"AAA+BBB+*", u"", false, pos(P2, E1, P1), pos(M1, M2, D1, PO, PF),
     {eq(P2, L - 1), eq(E1, L)}, {lt(1, P1), lt(P1, L - 2)},
     {de(1, P1 - 1), de(P1 + 1, P2 - 1), adr, rien}, u"", u"5+2+*"},
    {27, 4, u"AAA-BBB-*", u"", false, pos(M2, E1, M1), pos(P1, P2, D1, PO, PF),
     {eq(M2, L - 1), eq(E1, L)}, {lt(1, M1), lt(M1, L - 2)},
     {de(1, M1 - 1), de(M1 + 1, M2 - 1), adr, rien}, u"", u"5-2-*"},
    {28, 4, u"AAA+BBB-*", u"", false, pos(M1, E1, P1), pos(P2, M2, D1, PO, PF),
     {eq(M1, L - 1), eq(E1, L)}, {lt(1, P1), lt(P1, L - 2)},
     {de(1, P1 - 1), de(P1 + 1, M1 - 1), adr, rien}, u"", u"5+2-*"},
    {29, 4, u"AAA-BBB+*", u"", false, pos(P1, E1, M1), pos(P2, M2, D1, PO, PF),
     {eq(P1, L - 1), eq(E1, L)}, {lt(1, M1), lt(M1, L - 2)},
     {de(1, M1 - 1), de(M1 + 1, P1 - 1), adr, rien}, u"", u"5-2+*"},

    // Group 5: the operands without the current address.
    {30, 5, u"AAA", u"", false, 0, pos(P1, P2, M1, M2, E1, E2, D1, PO, PF),
     {}, {},
     {de(1, L), rien, rien, rien}, u"", u"7"},
    {31, 5, u"AAA+BBB", u"", false, pos(P1), pos(P2, M1, M2, E1, E2, D1, PO, PF),
     {}, {lt(1, P1), lt(P1, L)},
     {de(1, P1 - 1), de(P1 + 1, L), rien, rien}, u"", u"7+3"},
    {32, 5, u"AAA-BBB", u"", false, pos(M1), pos(P1, P2, M2, E1, E2, D1, PO, PF),
     {}, {lt(1, M1), lt(M1, L)},
     {de(1, M1 - 1), de(M1 + 1, L), rien, rien}, u"", u"7-3"},
    {33, 5, u"AAA*BBB", u"", false, pos(E1), pos(P1, P2, M1, M2, E2, D1, PO, PF),
     {}, {lt(1, E1), lt(E1, L)},
     {de(1, E1 - 1), de(E1 + 1, L), rien, rien}, u"", u"7*3"},
    {34, 5, u"AAA/BBB", u"", false, pos(D1), pos(P1, P2, M1, M2, E1, E2, PO, PF),
     {}, {lt(1, D1), lt(D1, L)},
     {de(1, D1 - 1), de(D1 + 1, L), rien, rien}, u"S1231", u"7/3"},
    {35, 5, u"AAA+BBB+CCC", u"", false, pos(P1, P2), pos(M1, M2, E1, E2, D1, PO, PF),
     {}, {lt(1, P1), lt(P1, P2 - 1), lt(P2, L)},
     {de(1, P1 - 1), de(P1 + 1, P2 - 1), de(P2 + 1, L), rien}, u"", u"7+3+2"},
    {36, 5, u"AAA-BBB-CCC", u"", false, pos(M1, M2), pos(P1, P2, E1, E2, D1, PO, PF),
     {}, {lt(1, M1), lt(M1, M2 - 1), lt(M2, L)},
     {de(1, M1 - 1), de(M1 + 1, M2 - 1), de(M2 + 1, L), rien}, u"", u"7-3-2"},
    {37, 5, u"AAA+BBB-CCC", u"", false, pos(P1, M1), pos(P2, M2, E1, E2, D1, PO, PF),
     {}, {lt(1, P1), lt(P1, M1 - 1), lt(M1, L)},
     {de(1, P1 - 1), de(P1 + 1, M1 - 1), de(M1 + 1, L), rien}, u"", u"7+3-2"},
    {38, 5, u"AAA-BBB+CCC", u"", false, pos(P1, M1), pos(P2, M2, E1, E2, D1, PO, PF),
     {}, {lt(1, M1), lt(M1, P1 - 1), lt(P1, L)},
     {de(1, M1 - 1), de(M1 + 1, P1 - 1), de(P1 + 1, L), rien}, u"", u"7-3+2"},
    {39, 5, u"(AAA+BBB)*CCC", u"", false, pos(PO, P1, E1, PF), pos(P2, M1, M2, E2, D1),
     {eq(PO, 1), eq(PF, E1 - 1)}, {lt(2, P1), lt(P1, PF - 1), lt(E1, L)},
     {de(2, P1 - 1), de(P1 + 1, PF - 1), de(E1 + 1, L), rien}, u"", u"(7+3)*2"},
    {40, 5, u"(AAA-BBB)*CCC", u"", false, pos(PO, M1, E1, PF), pos(P1, P2, M2, E2, D1),
     {eq(PO, 1), eq(PF, E1 - 1)}, {lt(2, M1), lt(M1, PF - 1), lt(E1, L)},
     {de(2, M1 - 1), de(M1 + 1, PF - 1), de(E1 + 1, L), rien}, u"", u"(7-3)*2"},
    {41, 5, u"(AAA+BBB)/CCC", u"", false, pos(PO, P1, D1, PF), pos(P2, M1, M2, E1, E2),
     {eq(PO, 1), eq(PF, D1 - 1)}, {lt(2, P1), lt(P1, PF - 1), lt(D1, L)},
     {de(2, P1 - 1), de(P1 + 1, PF - 1), de(D1 + 1, L), rien}, u"S1234", u"(7+3)/2"},
    {42, 5, u"(AAA-BBB)/CCC", u"", false, pos(PO, M1, D1, PF), pos(P1, P2, M2, E1, E2),
     {eq(PO, 1), eq(PF, D1 - 1)}, {lt(2, M1), lt(M1, PF - 1), lt(D1, L)},
     {de(2, M1 - 1), de(M1 + 1, PF - 1), de(D1 + 1, L), rien}, u"S1235", u"(7-3)/2"},
    {43, 5, u"(AAA*BBB)+CCC", u"", false, pos(PO, E1, PF, P1), pos(P2, M1, M2, E2, D1),
     {eq(PO, 1), eq(P1, PF + 1)}, {lt(2, E1), lt(E1, PF - 1), lt(P1, L)},
     {de(2, E1 - 1), de(E1 + 1, PF - 1), de(P1 + 1, L), rien}, u"", u"(7*3)+2"},
    {44, 5, u"(AAA*BBB)-CCC", u"", false, pos(PO, E1, PF, M1), pos(P1, P2, M2, E2, D1),
     {eq(PO, 1), eq(M1, PF + 1)}, {lt(2, E1), lt(E1, PF - 1), lt(M1, L)},
     {de(2, E1 - 1), de(E1 + 1, PF - 1), de(M1 + 1, L), rien}, u"", u"(7*3)-2"},
    {45, 5, u"(AAA/BBB)+CCC", u"", false, pos(PO, D1, PF, P1), pos(P2, M1, M2, E1, E2),
     {eq(PO, 1), eq(P1, PF + 1)}, {lt(2, D1), lt(D1, PF - 1), lt(P1, L)},
     {de(2, D1 - 1), de(D1 + 1, PF - 1), de(P1 + 1, L), rien}, u"S1232", u"(7/3)+2"},
    {46, 5, u"(AAA/BBB)-CCC", u"", false, pos(PO, D1, PF, M1), pos(P1, P2, M2, E1, E2),
     {eq(PO, 1), eq(M1, PF + 1)}, {lt(2, D1), lt(D1, PF - 1), lt(M1, L)},
     {de(2, D1 - 1), de(D1 + 1, PF - 1), de(M1 + 1, L), rien}, u"S1233", u"(7/3)-2"},
    {47, 5, u"AAA*BBB+CCC", u"", false, pos(P1, E1), pos(P2, M1, M2, E2, D1, PO, PF),
     {}, {lt(E1, P1)},
     {de(1, E1 - 1), de(E1 + 1, P1 - 1), de(P1 + 1, L), rien}, u"", u"7*3+2"},
    {48, 5, u"AAA*BBB-CCC", u"", false, pos(M1, E1), pos(P1, P2, M2, E2, D1, PO, PF),
     {}, {lt(E1, M1)},
     {de(1, E1 - 1), de(E1 + 1, M1 - 1), de(M1 + 1, L), rien}, u"", u"7*3-2"},
    {49, 5, u"AAA/BBB+CCC", u"", false, pos(P1, D1), pos(P2, M1, M2, E1, E2, PO, PF),
     {}, {lt(D1, P1)},
     {de(1, D1 - 1), de(D1 + 1, P1 - 1), de(P1 + 1, L), rien}, u"S1251", u"7/3+2"},
    {50, 5, u"AAA/BBB-CCC", u"", false, pos(M1, D1), pos(P1, P2, M2, E1, E2, PO, PF),
     {}, {lt(D1, M1)},
     {de(1, D1 - 1), de(D1 + 1, M1 - 1), de(M1 + 1, L), rien}, u"S1252", u"7/3-2"},
    {51, 5, u"AAA*(BBB+CCC)", u"", false, pos(E1, P1, PO, PF), pos(P2, M1, M2, E2, D1),
     {eq(PO, E1 + 1), eq(PF, L)}, {gt(E1, 1), lt(PO, P1 - 1), lt(P1, L - 1)},
     {de(1, E1 - 1), de(PO + 1, P1 - 1), de(P1 + 1, L - 1), rien}, u"", u"7*(3+2)"},
    {52, 5, u"AAA*(BBB-CCC)", u"", false, pos(E1, M1, PO, PF), pos(P1, P2, M2, E2, D1),
     {eq(PO, E1 + 1), eq(PF, L)}, {gt(E1, 1), lt(PO, M1 - 1), lt(M1, L - 1)},
     {de(1, E1 - 1), de(PO + 1, M1 - 1), de(M1 + 1, L - 1), rien}, u"", u"7*(3-2)"},
    {53, 5, u"AAA/(BBB+CCC)", u"", false, pos(D1, P1, PO, PF), pos(P2, M1, M2, E1, E2),
     {eq(PO, D1 + 1), eq(PF, L)}, {gt(D1, 1), lt(PO, P1 - 1), lt(P1, L - 1)},
     {de(1, D1 - 1), de(PO + 1, P1 - 1), de(P1 + 1, L - 1), rien}, u"S1240", u"7/(3+2)"},
    {54, 5, u"AAA/(BBB-CCC)", u"", false, pos(D1, M1, PO, PF), pos(P1, P2, M2, E1, E2),
     {eq(PO, D1 + 1), eq(PF, L)}, {gt(D1, 1), lt(PO, M1 - 1), lt(M1, L - 1)},
     {de(1, D1 - 1), de(PO + 1, M1 - 1), de(M1 + 1, L - 1), rien}, u"S1241", u"7/(3-2)"},
    {55, 5, u"AAA+(BBB*CCC)", u"", false, pos(P1, E1, PO, PF), pos(P2, M1, M2, E2, D1),
     {eq(PO, P1 + 1), eq(PF, L)}, {gt(P1, 1), lt(PO, E1 - 1), lt(E1, L - 1)},
     {de(1, P1 - 1), de(PO + 1, E1 - 1), de(E1 + 1, L - 1), rien}, u"", u"7+(3*2)"},
    {56, 5, u"AAA-(BBB*CCC)", u"", false, pos(M1, E1, PO, PF), pos(P1, P2, M2, E2, D1),
     {eq(PO, M1 + 1), eq(PF, L)}, {gt(M1, 1), lt(PO, E1 - 1), lt(E1, L - 1)},
     {de(1, M1 - 1), de(PO + 1, E1 - 1), de(E1 + 1, L - 1), rien}, u"", u"7-(3*2)"},
    {57, 5, u"AAA+(BBB/CCC)", u"", false, pos(P1, D1, PO, PF), pos(P2, M1, M2, E1, E2),
     {eq(PO, P1 + 1), eq(PF, L)}, {gt(P1, 1), lt(PO, D1 - 1), lt(D1, L - 1)},
     {de(1, P1 - 1), de(PO + 1, D1 - 1), de(D1 + 1, L - 1), rien}, u"S1248", u"7+(3/2)"},
    {58, 5, u"AAA-(BBB/CCC)", u"", false, pos(M1, D1, PO, PF), pos(P1, P2, M2, E1, E2),
     {eq(PO, M1 + 1), eq(PF, L)}, {gt(M1, 1), lt(PO, D1 - 1), lt(D1, L - 1)},
     {de(1, M1 - 1), de(PO + 1, D1 - 1), de(D1 + 1, L - 1), rien}, u"S1249", u"7-(3/2)"},
    {59, 5, u"AAA+BBB*CCC", u"", false, pos(P1, E1), pos(P2, M1, M2, E2, D1, PO, PF),
     {}, {lt(P1, E1)},
     {de(1, P1 - 1), de(P1 + 1, E1 - 1), de(E1 + 1, L), rien}, u"", u"7+3*2"},
    {60, 5, u"AAA-BBB*CCC", u"", false, pos(M1, E1), pos(P1, P2, M2, E2, D1, PO, PF),
     {}, {lt(M1, E1)},
     {de(1, M1 - 1), de(M1 + 1, E1 - 1), de(E1 + 1, L), rien}, u"", u"7-3*2"},
    {61, 5, u"AAA+BBB/CCC", u"", false, pos(P1, D1), pos(P2, M1, M2, E1, E2, PO, PF),
     {}, {lt(P1, D1)},
     {de(1, P1 - 1), de(P1 + 1, D1 - 1), de(D1 + 1, L), rien}, u"S1253", u"7+3/2"},
    {62, 5, u"AAA-BBB/CCC", u"", false, pos(M1, D1), pos(P1, P2, M2, E1, E2, PO, PF),
     {}, {lt(M1, D1)},
     {de(1, M1 - 1), de(M1 + 1, D1 - 1), de(D1 + 1, L), rien}, u"S1254", u"7-3/2"},
    {63, 5, u"(AAA+BBB)*CCC+DDD", u"", false, pos(PO, P1, P2, E1, PF), pos(M1, M2, E2, D1),
     {eq(PO, 1), eq(PF, E1 - 1)}, {lt(2, P1), lt(P1, PF - 1), lt(E1, P2 - 1), lt(P2, L)},
     {de(2, P1 - 1), de(P1 + 1, PF - 1), de(E1 + 1, P2 - 1), de(P2 + 1, L)}, u"", u"(7+3)*2+1"},
    {64, 5, u"(AAA-BBB)*CCC-DDD", u"", false, pos(PO, M1, M2, E1, PF), pos(P1, P2, E2, D1),
     {eq(PO, 1), eq(PF, E1 - 1)}, {lt(2, M1), lt(M1, PF - 1), lt(E1, M2 - 1), lt(M2, L)},
     {de(2, M1 - 1), de(M1 + 1, PF - 1), de(E1 + 1, M2 - 1), de(M2 + 1, L)}, u"", u"(7-3)*2-1"},
    {65, 5, u"(AAA+BBB)*CCC-DDD", u"", false, pos(PO, P1, M1, E1, PF), pos(P2, M2, E2, D1),
     {eq(PO, 1), eq(PF, E1 - 1)}, {lt(2, P1), lt(P1, PF - 1), lt(E1, M1 - 1), lt(M1, L)},
     {de(2, P1 - 1), de(P1 + 1, PF - 1), de(E1 + 1, M1 - 1), de(M1 + 1, L)}, u"", u"(7+3)*2-1"},
    {66, 5, u"(AAA-BBB)*CCC+DDD", u"", false, pos(PO, P1, M1, E1, PF), pos(P2, M2, E2, D1),
     {eq(PO, 1), eq(PF, E1 - 1)}, {lt(2, M1), lt(M1, PF - 1), lt(E1, P1 - 1), lt(P1, L)},
     {de(2, M1 - 1), de(M1 + 1, PF - 1), de(E1 + 1, P1 - 1), de(P1 + 1, L)}, u"", u"(7-3)*2+1"},
    {67, 5, u"(AAA+BBB)/CCC+DDD", u"", false, pos(PO, P1, P2, D1, PF), pos(M1, M2, E1, E2),
     {eq(PO, 1), eq(PF, D1 - 1)}, {lt(2, P1), lt(P1, PF - 1), lt(D1, P2 - 1), lt(P2, L)},
     {de(2, P1 - 1), de(P1 + 1, PF - 1), de(D1 + 1, P2 - 1), de(P2 + 1, L)}, u"S1234", u"(7+3)/2+1"},
    {68, 5, u"(AAA-BBB)/CCC-DDD", u"", false, pos(PO, M1, M2, D1, PF), pos(P1, P2, E1, E2),
     {eq(PO, 1), eq(PF, D1 - 1)}, {lt(2, M1), lt(M1, PF - 1), lt(D1, M2 - 1), lt(M2, L)},
     {de(2, M1 - 1), de(M1 + 1, PF - 1), de(D1 + 1, M2 - 1), de(M2 + 1, L)}, u"S1235", u"(7-3)/2-1"},
    {69, 5, u"(AAA+BBB)/CCC-DDD", u"", false, pos(PO, P1, M1, D1, PF), pos(P2, M2, E1, E2),
     {eq(PO, 1), eq(PF, D1 - 1)}, {lt(2, P1), lt(P1, PF - 1), lt(D1, M1 - 1), lt(M1, L)},
     {de(2, P1 - 1), de(P1 + 1, PF - 1), de(D1 + 1, M1 - 1), de(M1 + 1, L)}, u"S1236", u"(7+3)/2-1"},
    {70, 5, u"(AAA-BBB)/CCC+DDD", u"", false, pos(PO, P1, M1, D1, PF), pos(P2, M2, E1, E2),
     {eq(PO, 1), eq(PF, D1 - 1)}, {lt(2, M1), lt(M1, PF - 1), lt(D1, P1 - 1), lt(P1, L)},
     {de(2, M1 - 1), de(M1 + 1, PF - 1), de(D1 + 1, P1 - 1), de(P1 + 1, L)}, u"S1237", u"(7-3)/2+1"},
}};
// clang-format on

bool estDans(std::uint16_t masque, Position p) {
    return (masque >> static_cast<unsigned>(p)) & 1u;
}

constexpr std::array<Position, 11> PositionsTestees{P1, P2, M1, M2, E1, E2, D1, PO, PF, PFE, PFD};

// The position of c after a given position (1-based), or 0.
qsizetype apres(QStringView operande, QStringView c, qsizetype de) {
    return de == 0 ? 0 : texte::position(operande, c, de + 1);
}

} // namespace

Positions F_Positions(QStringView operande) {
    Positions p;
    p[P1] = texte::position(operande, u"+");
    p[P2] = apres(operande, u"+", p[P1]);
    p[M1] = texte::position(operande, u"-");
    p[M2] = apres(operande, u"-", p[M1]);
    p[E1] = texte::position(operande, u"*");
    p[E2] = apres(operande, u"*", p[E1]);
    p[D1] = texte::position(operande, u"/");
    p[PO] = texte::position(operande, u"(");
    p[PF] = texte::position(operande, u")");
    p[PFE] = texte::position(operande, u")*");
    p[PFD] = texte::position(operande, u")/");
    p[L] = operande.size();
    return p;
}

bool Relation::tient(const Positions& p) const {
    const qsizetype g = gauche.valeur(p);
    const qsizetype d = droite.valeur(p);
    switch (comparaison) {
    case Comparaison::Aucune:
        return true;
    case Comparaison::Egal:
        return g == d;
    case Comparaison::Inferieur:
        return g < d;
    case Comparaison::InferieurOuEgal:
        return g <= d;
    case Comparaison::Superieur:
        return g > d;
    }
    return false;
}

std::span<const LigneFormat> F_CatalogueFormats() {
    return Catalogue;
}

const LigneFormat* F_LigneFormat(QStringView nom) {
    if (nom.isEmpty()) return nullptr;
    const auto trouve = std::find_if(Catalogue.begin(), Catalogue.end(),
                                     [&](const LigneFormat& l) { return l.nom == nom; });
    return trouve == Catalogue.end() ? nullptr : &*trouve;
}

bool F_TestPositionsTient(const LigneFormat& ligne, QStringView operande, const Positions& p) {
    if (ligne.debutEntier ? operande != ligne.debut : !operande.startsWith(ligne.debut))
        return false;
    for (Position position : PositionsTestees) {
        if (estDans(ligne.presentes, position) && p[position] == 0) return false;
        if (estDans(ligne.absentes, position) && p[position] != 0) return false;
    }
    const auto tient = [&](const Relation& r) { return r.tient(p); };
    return std::all_of(ligne.egalites.begin(), ligne.egalites.end(), tient) &&
           std::all_of(ligne.ordre.begin(), ligne.ordre.end(), tient);
}

bool F_CouperTermes(const LigneFormat& ligne, QStringView operande, const Positions& p,
                    const QString& adresse, std::array<QString, 4>& termes) {
    bool nonBlancs = true;
    for (std::size_t i = 0; i < termes.size(); ++i) {
        const Coupe& coupe = ligne.termes[i];
        switch (coupe.terme) {
        case Terme::Aucun:
            termes[i].clear();
            break;
        case Terme::Adresse:
            termes[i] = u'$' + adresse;
            break;
        case Terme::Plage:
            termes[i] = texte::plage(operande, coupe.de.valeur(p), coupe.a.valeur(p));
            nonBlancs = nonBlancs && texte::aUnNonBlanc(termes[i]);
            break;
        }
    }
    return nonBlancs;
}

const LigneFormat* F_PremierFormat(int groupe, QStringView operande, const Positions& p,
                                   const QString& adresse, std::array<QString, 4>& termes) {
    for (const LigneFormat& ligne : Catalogue) {
        if (ligne.groupe != groupe || !F_TestPositionsTient(ligne, operande, p)) continue;
        if (F_CouperTermes(ligne, operande, p, adresse, termes)) return &ligne;
    }
    return nullptr;
}

} // namespace olbrask::format
