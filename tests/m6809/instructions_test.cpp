/*
 * Checks the 6809 instruction tables against lists written out by hand: mode names, the group of
 * each mnemonic, operations, result registers, opcodes and lengths. A card stands for one mnemonic
 * and leads to its instruction in a given mode, or to null when that mode does not exist. Most
 * tests gather a table into sets or maps and compare these whole, so a missing entry shows as well
 * as an extra one. Where a set or map could hide a repeated row, a count is checked beside it.
 */
#include "m6809/FichesMnemoniques.h"
#include "m6809/Instructions.h"
#include "m6809/ModesAdressage.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace olbrask;
using namespace olbrask::m6809;
using namespace Qt::Literals::StringLiterals;

namespace {

// The length is passed because a string_view need not end with a zero. The characters are copied,
// so the result does not depend on the view.
QString texte(std::u16string_view v) {
    return QString::fromUtf16(v.data(), static_cast<qsizetype>(v.size()));
}

// Splits at single spaces, so two in a row would add an empty name. That is why the pieces of a
// long literal end with one space before the next piece.
std::set<QString> noms(const QString& liste) {
    const QStringList l = liste.split(u' ');
    return {l.begin(), l.end()};
}

TEST(ModesAdressage, EachModeHasItsNameAndEachNameItsMode) {
    const std::map<Mode, QString> noms{
        {Mode::Inherent, u"Inhérent"_s},
        {Mode::Immediat, u"Immédiat"_s},
        {Mode::Direct, u"Direct"_s},
        {Mode::Etendu, u"Etendu"_s},
        {Mode::Indexe, u"Indexé"_s},
        {Mode::IndexeIndirectEtendu, u"Indexé Indirect Etendu"_s},
        {Mode::RelatifCourt, u"Relatif Court"_s},
        {Mode::RelatifLong, u"Relatif Long"_s},
        {Mode::DirectiveAssemblage, u"Directive Assemblage"_s},
    };
    // Stops here when a mode is added without its name in this map, since the loop below visits
    // only the modes listed.
    ASSERT_EQ(noms.size(), NbModes);
    for (const auto& [m, nom] : noms) {
        EXPECT_EQ(F_NomDuMode(m), nom);
        // A copy of the name, not the shared text, is known by its characters.
        EXPECT_EQ(F_ModeDuNom(QString(nom.constData(), nom.size())), m) << qPrintable(nom);
        EXPECT_EQ(F_ModeDuNom(F_NomDuMode(m)), m) << qPrintable(nom);
    }
    // Near misses give an empty optional: a lost accent, a trailing space, a small first letter,
    // no text.
    for (const QString& autre : {u"Indexe"_s, u"Direct "_s, u"direct"_s, u""_s})
        EXPECT_FALSE(F_ModeDuNom(autre).has_value()) << qPrintable(autre);
}

// The groups of the passes, as the lists of the assembler's dispatch give them.
TEST(Instructions, EachMnemonicStandsInTheGroupOfItsPass) {
    const std::map<Groupe, std::set<QString>> groupes{
        {Groupe::Branchement,
         noms(u"BRA LBRA BRN LBRN BSR LBSR BCC LBCC BHS LBHS BCS LBCS BLO LBLO BPL LBPL BMI "
              u"LBMI BVC LBVC BVS LBVS BNE LBNE BEQ LBEQ BLT LBLT BGT LBGT BHI LBHI BGE LBGE "
              u"BLE LBLE BLS LBLS"_s)},
        {Groupe::PaireRegistres, noms(u"TFR EXG"_s)},
        {Groupe::ListeRegistresS, noms(u"PSHS PULS"_s)},
        {Groupe::ListeRegistresU, noms(u"PSHU PULU"_s)},
        {Groupe::Inherent,
         noms(u"ABX ASLA ASLB ASRA ASRB CLRA CLRB COMA COMB DAA DECA DECB INCA INCB LSLA LSLB "
              u"LSRA LSRB MUL NEGA NEGB NOP ROLA ROLB RORA RORB RTI RTS SEX SWI SWI2 SWI3 SYNC "
              u"TSTA TSTB"_s)},
        {Groupe::CodeCondition, noms(u"ANDCC ORCC"_s)},
        {Groupe::AvecOperande,
         noms(u"ADCA ADCB ADDA ADDB ADDD ANDA ANDB ASL ASR BITA BITB CLR CMPA CMPB CMPD CMPS "
              u"CMPU CMPX CMPY COM CWAI DEC EORA EORB INC JMP JSR LDA LDB LDD LDS LDU LDX LDY "
              u"LEAS LEAU LEAX LEAY LSL LSR NEG ORA ORB ROL ROR SBCA SBCB STA STB STD STS STU "
              u"STX STY SUBA SUBB SUBD TST"_s)},
    };
    // Built in the same shape as the expected map, so one comparison catches a mnemonic that is
    // missing, extra or in the wrong group.
    std::map<Groupe, std::set<QString>> trouves;
    for (const FicheMnemonique& f : FichesMnemoniques)
        trouves[f.groupe].insert(texte(f.nom));
    EXPECT_EQ(trouves, groupes);
    // The groups above hold 38 + 2 + 2 + 2 + 35 + 2 + 58 = 139 names. A card entered twice would
    // vanish in the sets but shows in this count.
    EXPECT_EQ(FichesMnemoniques.size(), 139u);
    // Every row of a mnemonic carries its card's group.
    for (const Instruction& i : Instructions)
        EXPECT_EQ(i.groupe, F_FicheMnemonique(texte(i.mnemonique))->groupe);
}

TEST(Instructions, NameWhatTheyDoAndTheRegisterOfTheirResult) {
    // The register is the one that receives the result. It is Aucun for stores, comparisons and
    // tests, for work done in memory such as LSR or DEC, and for TFR, EXG and the stack
    // instructions, whose registers are named by their operand.
    const struct {
        const char16_t* mnemonique;
        Operation operation;
        Registre registre;
    } cas[] = {
        {u"LDA", Operation::Chargement, Registre::A},
        {u"LDD", Operation::Chargement, Registre::D},
        {u"LDY", Operation::Chargement, Registre::Y},
        {u"LDS", Operation::Chargement, Registre::S},
        {u"LEAX", Operation::Adresse, Registre::X},
        {u"LEAU", Operation::Adresse, Registre::U},
        {u"TFR", Operation::Transfert, Registre::Aucun},
        {u"EXG", Operation::Echange, Registre::Aucun},
        {u"PSHU", Operation::Empilement, Registre::Aucun},
        {u"PULS", Operation::Depilement, Registre::Aucun},
        {u"ABX", Operation::AjoutB, Registre::X},
        {u"MUL", Operation::Multiplication, Registre::D},
        {u"ASLA", Operation::DecalageGauche, Registre::A},
        {u"LSLB", Operation::DecalageGauche, Registre::B},
        {u"LSR", Operation::DecalageDroite, Registre::Aucun},
        {u"ASRB", Operation::DecalageDroiteSigne, Registre::B},
        {u"ROLA", Operation::RotationGauche, Registre::A},
        {u"ROR", Operation::RotationDroite, Registre::Aucun},
        {u"COMB", Operation::Complement, Registre::B},
        {u"NEGA", Operation::Negation, Registre::A},
        {u"DEC", Operation::Decrement, Registre::Aucun},
        {u"INCB", Operation::Increment, Registre::B},
        {u"CLRA", Operation::Effacement, Registre::A},
        {u"ADDD", Operation::Autre, Registre::D},
        {u"ORCC", Operation::Autre, Registre::CC},
        {u"STX", Operation::Autre, Registre::Aucun},
        {u"CMPA", Operation::Autre, Registre::Aucun},
        {u"TSTA", Operation::Autre, Registre::Aucun},
        {u"JSR", Operation::Autre, Registre::Aucun},
    };
    for (const auto& c : cas) {
        const FicheMnemonique* f = F_FicheMnemonique(c.mnemonique);
        ASSERT_NE(f, nullptr);
        // Goes through the modes and skips those the mnemonic lacks, for which the card gives
        // null. The same operation and register are expected in each mode found: LDA loads A
        // whether immediate, direct or indexed.
        for (std::size_t m = 0; m < NbModesDesInstructions; ++m)
            if (const Instruction* i = f->instruction(static_cast<Mode>(m))) {
                EXPECT_EQ(i->operation, c.operation) << qPrintable(texte(f->nom));
                EXPECT_EQ(i->registre, c.registre) << qPrintable(texte(f->nom));
            }
    }
    // A load or an address goes to the register the mnemonic ends with.
    for (const Instruction& i : Instructions)
        if (i.operation == Operation::Chargement || i.operation == Operation::Adresse) {
            // LDD must give D and LEAX must give X. One letter is enough because these registers
            // all have one-letter names.
            EXPECT_EQ(F_NomDuRegistre(i.registre), i.mnemonique.substr(i.mnemonique.size() - 1))
                << qPrintable(texte(i.mnemonique));
        }
}

TEST(Instructions, OnlyTheSecondNamesOfTheMapShareACode) {
    // Goes from the second name to the first. The first names themselves must not carry the
    // secondNom flag.
    const std::map<QString, QString> premiers{
        {u"LSL"_s, u"ASL"_s}, {u"LSLA"_s, u"ASLA"_s}, {u"LSLB"_s, u"ASLB"_s}, {u"BHS"_s, u"BCC"_s},
        {u"BLO"_s, u"BCS"_s}, {u"LBHS"_s, u"LBCC"_s}, {u"LBLO"_s, u"LBCS"_s}};
    // Keeps the names found under each opcode. A set, so a name counts once per code.
    std::map<int, std::set<QString>> parCode;
    for (const Instruction& i : Instructions) {
        const QString nom = texte(i.mnemonique);
        EXPECT_EQ(i.secondNom, premiers.contains(nom)) << qPrintable(nom);
        parCode[i.code].insert(nom);
        if (!i.secondNom) continue;
        // The first name has the same code in the same mode.
        const Instruction* premier = F_FicheMnemonique(premiers.at(nom))->instruction(i.mode);
        ASSERT_NE(premier, nullptr) << qPrintable(nom);
        EXPECT_EQ(premier->code, i.code) << qPrintable(nom);
        EXPECT_EQ(premier->octets, i.octets) << qPrintable(nom);
    }
    // The comparison adds 1 for the nine codes with two names: 0x08, 0x68 and 0x78 for ASL and LSL
    // in memory, 0x48 and 0x58 for their A and B forms, 0x24 and 0x25 for the short branches,
    // 0x1024 and 0x1025 for the long ones.
    for (const auto& [code, mnemoniques] : parCode)
        EXPECT_EQ(mnemoniques.size(), 1u + (code == 0x08 || code == 0x68 || code == 0x78 ||
                                            code == 0x48 || code == 0x58 || code == 0x24 ||
                                            code == 0x25 || code == 0x1024 || code == 0x1025))
            << code;
    // With the nine shared codes, 268 codes make 277 pairs of name and code.
    EXPECT_EQ(parCode.size(), 268u);
    std::map<QString, QString> deuxNoms;
    for (const DeuxNoms& d : MnemoniquesADeuxNoms)
        deuxNoms[texte(d.second)] = texte(d.premier);
    EXPECT_EQ(deuxNoms, premiers);
    // The map above would swallow a pair entered twice, so the table's own length is compared too.
    EXPECT_EQ(MnemoniquesADeuxNoms.size(), premiers.size());
}

TEST(FichesMnemoniques, AreFoundByTheirExactNameOnly) {
    for (const FicheMnemonique& f : FichesMnemoniques) {
        const FicheMnemonique* trouve = F_FicheMnemonique(texte(f.nom));
        // Compares addresses: the lookup must lead to the row of the table, not to a copy or to
        // another row.
        EXPECT_EQ(trouve, &f) << qPrintable(texte(f.nom));
    }
    // Among the names refused, END is a directive and not a mnemonic, and the last one differs
    // from LDA only by an accent.
    for (const QString& non :
         {u"lda"_s, u" LDA"_s, u"LDA "_s, u"LD"_s, u"LDAA"_s, u""_s, u"END"_s, u"LDÀ"_s})
        EXPECT_EQ(F_FicheMnemonique(non), nullptr) << qPrintable(non);
    const FicheMnemonique* lda = F_FicheMnemonique(u"LDA");
    ASSERT_NE(lda, nullptr);
    EXPECT_EQ(lda->instruction(Mode::Direct)->code, 0x96);
    // A mode the mnemonic lacks gives null, so a caller has to test the pointer, or ask a() first.
    EXPECT_EQ(lda->instruction(Mode::IndexeIndirectEtendu), nullptr);
    EXPECT_FALSE(lda->a(Mode::Inherent));
}

// The mnemonics whose one byte is a postbyte or a mask, whatever their operand.
TEST(FichesMnemoniques, NineAreAlwaysImmediate) {
    std::set<QString> toujours;
    for (const FicheMnemonique& f : FichesMnemoniques)
        if (f.toujoursImmediat()) toujours.insert(texte(f.nom));
    // Eight of them are the groups of register pairs, register lists and condition codes. CWAI is
    // the ninth and stands in the group AvecOperande, so the group alone does not tell.
    EXPECT_EQ(toujours, noms(u"ANDCC CWAI EXG ORCC PSHS PSHU PULS PULU TFR"_s));
}

TEST(Instructions, GiveTheSizeCodesOfTheirModes) {
    // Reads through both pointers unchecked, so it may only be given a mnemonic with a mode it
    // has.
    const auto code = [](std::u16string_view mnemonique, Mode mode) {
        return texte(F_CodeLongueur(*F_FicheMnemonique(mnemonique)->instruction(mode)));
    };
    EXPECT_EQ(code(u"NOP", Mode::Inherent), u"1"_s);
    // The opcode of SWI2 takes two bytes, prefix included, against one for NOP.
    EXPECT_EQ(code(u"SWI2", Mode::Inherent), u"2"_s);
    EXPECT_EQ(code(u"LDD", Mode::Immediat), u"3"_s);
    // Two opcode bytes and a two-byte value. LDD has a one-byte opcode, hence 3 above.
    EXPECT_EQ(code(u"LDS", Mode::Immediat), u"4"_s);
    // The opcode and its post-byte make 2. The plus sign stands for the offset bytes that some
    // post-bytes call for.
    EXPECT_EQ(code(u"LDA", Mode::Indexe), u"2+"_s);
    EXPECT_EQ(code(u"STY", Mode::Indexe), u"3+"_s);
    EXPECT_EQ(code(u"LBRA", Mode::RelatifLong), u"3"_s);
    // The long conditional branch has a prefix and LBRA has none; both are followed by a two-byte
    // offset.
    EXPECT_EQ(code(u"LBNE", Mode::RelatifLong), u"4"_s);
}

} // namespace
