/*
 * Checks the directive table from three sides: the name lists filtered from it by a flag, the
 * lookup of one name, and its share of the names a label may not take. The last check joins it to
 * the register and mnemonic tables.
 */
#include "m6809/Directives.h"
#include "m6809/FichesMnemoniques.h"
#include "m6809/NomsRegistres.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

using namespace olbrask::m6809;

namespace {

using Noms = std::set<std::u16string_view>;

// A set makes the comparison blind to order and repeats. It holds views, not copies, so the
// characters must outlive it.
template <typename Liste>
Noms ensemble(const Liste& liste) {
    return Noms(liste.begin(), liste.end());
}

TEST(Directives, EachListHasItsNames) {
    // The flag is chosen by a member pointer, and a second argument of false keeps the rows where
    // it is unset: 8 names here and 11 below.
    EXPECT_EQ(ensemble(F_NomsDirectives<&Directive::traitee>()),
              (Noms{u"END", u"EQU", u"FCB", u"FDB", u"FCC", u"ORG", u"RMB", u"SETDP"}));
    EXPECT_EQ(ensemble(F_NomsDirectives<&Directive::traitee, false>()),
              (Noms{u"BSZ", u"FAIL", u"FILL", u"NAM", u"OPT", u"PAGE", u"REG", u"SET", u"SPC",
                    u"TTL", u"ZMB"}));
    EXPECT_EQ(ensemble(F_NomsDirectives<&Directive::nommeeParLeMode>()),
              (Noms{u"ORG", u"END", u"EQU", u"FAIL", u"OPT", u"PAGE", u"NAM", u"SET", u"SPC",
                    u"TTL", u"REG", u"FCB", u"FDB", u"FCC", u"RMB", u"SETDP"}));
    // Compared as a vector, so order and repeats count for this list.
    constexpr auto donnees = F_NomsDirectives<&Directive::donnees>();
    EXPECT_EQ(std::vector(donnees.begin(), donnees.end()),
              (std::vector<std::u16string_view>{u"FCB", u"FDB", u"FCC"}));
    Noms tous;
    for (const Directive& d : Directives)
        tous.insert(d.nom);
    // A name entered twice would leave the set smaller than the table.
    EXPECT_EQ(tous.size(), Directives.size());
}

TEST(Directives, TheLookupFindsOnlyTheExactName) {
    // The row itself must come back, so the loop takes references: a copy would have another
    // address.
    for (const Directive& d : Directives)
        EXPECT_EQ(F_Directive(QStringView(d.nom)), &d);
    for (QStringView autre : {u"org", u"ORG ", u" ORG", u"OR", u"ORGA", u"LDA", u""})
        EXPECT_EQ(F_Directive(autre), nullptr) << QStringView(autre).toString().toStdString();
    EXPECT_TRUE(F_Directive(u"SETDP")->traitee);
    EXPECT_FALSE(F_Directive(u"FILL")->traitee);
    EXPECT_FALSE(F_Directive(u"FILL")->nommeeParLeMode);
    EXPECT_TRUE(F_Directive(u"FCC")->donnees);
}

// A label may not be a register, a mnemonic or a processed directive: 158 names, none of
// them twice.
TEST(Directives, TheReservedNamesAreDistinct) {
    Noms reserves = ensemble(NomsRegistres);
    for (const FicheMnemonique& f : FichesMnemoniques)
        reserves.insert(f.nom);
    for (std::u16string_view d : F_NomsDirectives<&Directive::traitee>())
        reserves.insert(d);
    // The 139 mnemonics and 8 processed directives leave 11 for the registers. A name shared by
    // two tables would lower the total.
    EXPECT_EQ(reserves.size(), 158u);
}

} // namespace
