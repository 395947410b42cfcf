/*
 * Checks how pass 1 turns branches and jumps into target addresses and label names, and how it
 * notes a second mnemonic in the comment column. Runs stop after pass 1, so the lines come from
 * its listing and the names from the form's branch table.
 */
#include "DesassemblageTest.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The targets pass 1 finds: the branch column of each line and the branch table.
class Branchements : public test::DesassemblageTest {
protected:
    // Gives one entry per code line, four blanks where the line has no target.
    QStringList cibles(const QByteArray& entree, const QString& adresse) {
        arreterApresPasse1 = true;
        desassembler(entree, adresse);
        QStringList c;
        for (const QString& ligne : lignesDeCode())
            c << ligne.mid(25, 4);
        return c;
    }
    QStringList noms() const {
        QStringList n;
        // The table counts from 1, up to and including NbAdrBranch().
        for (int i = 1; i <= f.Branchements.NbAdrBranch(); ++i)
            n << f.Branchements.TabNomEtiq(i);
        return n;
    }
};

TEST_F(Branchements, BranchesAndJumpsGiveTheirTargetsAndTheFirstOneNamesThem) {
    struct Cas {
        QString adresse;
        QByteArray entree;
        QStringList cibles, noms;
    };
    // A relative target is the address after the instruction plus the signed offset, modulo 65536:
    // 20FE at 1000 gives 1002 - 2 = 1000, and 2020 at FFE0 gives FFE2 + 20 = 0002. The name's
    // prefix follows the instruction: E0 for branches, E1 for BSR, E2 for LBSR, E3 for JSR, E4 for
    // JMP.
    const Cas cas[] = {
        {u"1000"_s, "20FE", {u"1000"_s}, {u"E0_Branch__1000"_s}},
        {u"1000"_s, "8D10", {u"1012"_s}, {u"E1_SProg___1012"_s}},
        {u"FFE0"_s, "2020", {u"0002"_s}, {u"E0_Branch__0002"_s}},
        {u"0000"_s, "2080", {u"FF82"_s}, {u"E0_Branch__FF82"_s}},
        {u"1000"_s, "16FFFD", {u"1000"_s}, {u"E0_Branch__1000"_s}},
        {u"1000"_s, "10270010", {u"1014"_s}, {u"E0_Branch__1014"_s}},
        {u"1000"_s, "170000", {u"1003"_s}, {u"E2_SProg___1003"_s}},
        {u"1000"_s,
         "BD1234"
         "7EC000",
         {u"1234"_s, u"C000"_s},
         {u"E3_SProg___1234"_s, u"E4_Jump____C000"_s}},
        // A direct jump's page is the one the tracker has just left.
        {u"1000"_s,
         "9D20"
         "86D0"
         "1F8B"
         "9D20",
         {u"0020"_s, u"    "_s, u"    "_s, u"D020"_s},
         {u"E3_SProg___0020"_s, u"E3_SProg___D020"_s}},
        // Indexed jumps and BIT are no branches.
        {u"1000"_s,
         "AD84"
         "6E84"
         "850F",
         {u"    "_s, u"    "_s, u"    "_s},
         {}},
        // A target keeps the name of the first instruction that reached it.
        {u"1000"_s,
         "2002"
         "BD1002"
         "12",
         {u"1004"_s, u"1002"_s, u"    "_s},
         {u"E0_Branch__1004"_s, u"E3_SProg___1002"_s}},
        {u"1000"_s,
         "20FE"
         "BD1000",
         {u"1000"_s, u"1000"_s},
         {u"E0_Branch__1000"_s}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(cibles(c.entree, c.adresse), c.cibles) << c.entree.constData();
        // Must follow cibles(), whose run fills the table read here.
        EXPECT_EQ(noms(), c.noms) << c.entree.constData();
    }
}

TEST_F(Branchements, TheCodesWithTwoNamesNoteTheSecondInTheComment) {
    // The comparisons below take the whole line from column 100, so register values must stay out
    // of the comments.
    f.chk_SansValeursRegistresCommentaires.Value = 1;
    arreterApresPasse1 = true;
    desassembler("48"
                 "2405"
                 "1025FFFC"
                 "6805",
                 u"1000"_s);
    const QStringList code = lignesDeCode();
    // Stops the test before the indexing below can run past the list.
    ASSERT_EQ(code.size(), 4);
    EXPECT_EQ(code[0].mid(100), u"; (ASLA idem à LSLA)"_s);
    EXPECT_EQ(code[1].mid(100), u"; (BCC idem à BHS)"_s);
    EXPECT_EQ(code[2].mid(100), u"; (LBCS idem à LBLO)"_s);
    EXPECT_EQ(code[3].mid(100), u"; (ASL idem à LSL)"_s);
}

} // namespace
