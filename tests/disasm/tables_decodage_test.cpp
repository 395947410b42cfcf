#include "asm_encoding/S_CalculPostByteIndexe.h"
#include "asm_encoding/TableCodesOperation.h"
#include "disasm/TableDecodageCodes.h"
#include "disasm/TableDecodagePostBytes.h"
#include "m6809/FichesMnemoniques.h"
#include "m6809/ModesAdressage.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using TablesDecodage = test::ModuleTest;

// Page 1 of the published 6809 opcode map, a row of sixteen codes per line ("." where
// the map has no instruction, "P" for the two page prefixes).
const char* const PageUn[16] = {
    "NEG . . COM LSR . ROR ASR ASL ROL DEC . INC TST JMP CLR",
    "P P NOP SYNC . . LBRA LBSR . DAA ORCC . ANDCC SEX EXG TFR",
    "BRA BRN BHI BLS BCC BCS BNE BEQ BVC BVS BPL BMI BGE BLT BGT BLE",
    "LEAX LEAY LEAS LEAU PSHS PULS PSHU PULU . RTS ABX RTI CWAI MUL . SWI",
    "NEGA . . COMA LSRA . RORA ASRA ASLA ROLA DECA . INCA TSTA . CLRA",
    "NEGB . . COMB LSRB . RORB ASRB ASLB ROLB DECB . INCB TSTB . CLRB",
    "NEG . . COM LSR . ROR ASR ASL ROL DEC . INC TST JMP CLR",
    "NEG . . COM LSR . ROR ASR ASL ROL DEC . INC TST JMP CLR",
    "SUBA CMPA SBCA SUBD ANDA BITA LDA . EORA ADCA ORA ADDA CMPX BSR LDX .",
    "SUBA CMPA SBCA SUBD ANDA BITA LDA STA EORA ADCA ORA ADDA CMPX JSR LDX STX",
    "SUBA CMPA SBCA SUBD ANDA BITA LDA STA EORA ADCA ORA ADDA CMPX JSR LDX STX",
    "SUBA CMPA SBCA SUBD ANDA BITA LDA STA EORA ADCA ORA ADDA CMPX JSR LDX STX",
    "SUBB CMPB SBCB ADDD ANDB BITB LDB . EORB ADCB ORB ADDB LDD . LDU .",
    "SUBB CMPB SBCB ADDD ANDB BITB LDB STB EORB ADCB ORB ADDB LDD STD LDU STU",
    "SUBB CMPB SBCB ADDD ANDB BITB LDB STB EORB ADCB ORB ADDB LDD STD LDU STU",
    "SUBB CMPB SBCB ADDD ANDB BITB LDB STB EORB ADCB ORB ADDB LDD STD LDU STU",
};

// Pages 10 and 11 of the published map.
const std::map<QString, QString>& pagesPrefixees() {
    static const std::map<QString, QString> codes = [] {
        std::map<QString, QString> c;
        const QStringList longs = u"LBRN LBHI LBLS LBCC LBCS LBNE LBEQ LBVC LBVS LBPL LBMI LBGE "
                                  u"LBLT LBGT LBLE"_s.split(u' ');
        for (int i = 0; i < longs.size(); ++i)
            c[u"10"_s + F_ValeurEnHexa2(0x21 + i)] = longs[i];
        c[u"103F"_s] = u"SWI2"_s;
        c[u"113F"_s] = u"SWI3"_s;
        for (int colonne : {0x80, 0x90, 0xA0, 0xB0}) {
            c[u"10"_s + F_ValeurEnHexa2(colonne + 3)] = u"CMPD"_s;
            c[u"10"_s + F_ValeurEnHexa2(colonne + 0xC)] = u"CMPY"_s;
            c[u"10"_s + F_ValeurEnHexa2(colonne + 0xE)] = u"LDY"_s;
            c[u"10"_s + F_ValeurEnHexa2(colonne + 0x4E)] = u"LDS"_s;
            c[u"11"_s + F_ValeurEnHexa2(colonne + 3)] = u"CMPU"_s;
            c[u"11"_s + F_ValeurEnHexa2(colonne + 0xC)] = u"CMPS"_s;
            if (colonne == 0x80) continue; // no immediate store
            c[u"10"_s + F_ValeurEnHexa2(colonne + 0xF)] = u"STY"_s;
            c[u"10"_s + F_ValeurEnHexa2(colonne + 0x4F)] = u"STS"_s;
        }
        return c;
    }();
    return codes;
}

QString texte(std::u16string_view v) {
    return QString::fromUtf16(v.data(), static_cast<qsizetype>(v.size()));
}

TEST_F(TablesDecodage, TheOpcodeTableHoldsThePublishedMapAndNothingElse) {
    int page1 = 0;
    for (int ligne = 0; ligne < 16; ++ligne) {
        const QStringList noms = QString::fromLatin1(PageUn[ligne]).split(u' ');
        ASSERT_EQ(noms.size(), 16) << ligne;
        for (int colonne = 0; colonne < 16; ++colonne) {
            const QString code = F_ValeurEnHexa2(ligne * 16 + colonne);
            const LigneCodeDecodage* l = F_LigneCodeDecodage(code);
            const QString& nom = noms[colonne];
            if (nom == u"." || nom == u"P") {
                EXPECT_EQ(l, nullptr) << qPrintable(code);
                continue;
            }
            ++page1;
            ASSERT_NE(l, nullptr) << qPrintable(code);
            EXPECT_EQ(texte(l->mnemonique), nom) << qPrintable(code);
        }
    }
    EXPECT_EQ(page1, 221);
    int prefixees = 0;
    for (int prefixe : {0x10, 0x11})
        for (int octet = 0; octet < 256; ++octet) {
            const QString code = F_ValeurEnHexa2(prefixe) + F_ValeurEnHexa2(octet);
            const auto publie = pagesPrefixees().find(code);
            const LigneCodeDecodage* l = F_LigneCodeDecodage(code);
            if (publie == pagesPrefixees().end()) {
                EXPECT_EQ(l, nullptr) << qPrintable(code);
                continue;
            }
            ++prefixees;
            ASSERT_NE(l, nullptr) << qPrintable(code);
            EXPECT_EQ(texte(l->mnemonique), publie->second) << qPrintable(code);
        }
    EXPECT_EQ(prefixees, 38 + 9);
    EXPECT_EQ(F_TableDecodageCodes().size(), 268u);
}

// The assembler's table is a second source: every opcode it encodes decodes back to the
// same mnemonic (the first name of a code that has two), mode and size, and every code
// the disassembler knows is one the assembler encodes.
TEST_F(TablesDecodage, EveryOpcodeTheAssemblerEncodesDecodesBackToItsMnemonicAndMode) {
    const std::map<QString, QString> premierNom{
        {u"LSL"_s, u"ASL"_s}, {u"LSLA"_s, u"ASLA"_s}, {u"LSLB"_s, u"ASLB"_s}, {u"BHS"_s, u"BCC"_s},
        {u"BLO"_s, u"BCS"_s}, {u"LBHS"_s, u"LBCC"_s}, {u"LBLO"_s, u"LBCS"_s}};
    std::map<QString, int> encodes;
    for (const LigneCodesOperation& ligne : F_TableCodesOperation()) {
        const QString mnemonique = texte(ligne.mnemonique);
        const QString code = texte(ligne.code());
        ++encodes[code];
        const LigneCodeDecodage* l = F_LigneCodeDecodage(code);
        ASSERT_NE(l, nullptr) << qPrintable(code);
        const auto alias = premierNom.find(mnemonique);
        EXPECT_EQ(texte(l->mnemonique), alias == premierNom.end() ? mnemonique : alias->second)
            << qPrintable(code);
        EXPECT_EQ(l->mode, ligne.mode) << qPrintable(code);
        const CodeOperationTrouve* a = F_CodeOperationDansTable(
            m6809::F_FicheMnemonique(mnemonique), m6809::F_NomDuMode(ligne.mode));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(texte(l->taille), a->longueur) << qPrintable(code);
    }
    for (const LigneCodeDecodage& l : F_TableDecodageCodes()) {
        const QString code = l.code > 0xFF ? F_ValeurEnHexa4(l.code) : F_ValeurEnHexa2(l.code);
        EXPECT_TRUE(encodes.count(code)) << qPrintable(code);
    }
}

TEST_F(TablesDecodage, ALookupAnswersThroughTheSlotsOrRecordsS0401) {
    struct Cas {
        QString cle, mnemonique, mode, taille;
    };
    const Cas trouves[] = {
        {u"8E"_s, u"LDX"_s, mode::Immediat, u"3"_s},
        {u"9E"_s, u"LDX"_s, mode::Direct, u"2"_s},
        {u"AE"_s, u"LDX"_s, mode::Indexe, u"2+"_s},
        {u"BE"_s, u"LDX"_s, mode::Etendu, u"3"_s},
        {u" 8E  "_s, u"LDX"_s, mode::Immediat, u"3"_s},
        {u"8D"_s, u"BSR"_s, mode::RelatifCourt, u"2"_s},
        {u"16"_s, u"LBRA"_s, mode::RelatifLong, u"3"_s},
        {u"1021"_s, u"LBRN"_s, mode::RelatifLong, u"4"_s},
        {u"3C"_s, u"CWAI"_s, mode::Immediat, u"2"_s},
        {u"113F"_s, u"SWI3"_s, mode::Inherent, u"2"_s},
        {u"10EE"_s, u"LDS"_s, mode::Indexe, u"3+"_s},
        {u"11BC"_s, u"CMPS"_s, mode::Etendu, u"4"_s},
        {u"24"_s, u"BCC"_s, mode::RelatifCourt, u"2"_s},
        {u"1025"_s, u"LBCS"_s, mode::RelatifLong, u"4"_s},
    };
    ModuleCommun& m = commun();
    for (const Cas& c : trouves) {
        m.CodeOpInconnu = u"XX"_s;
        S_RechercheMnemoniqueDuCode(c.cle, u"1000"_s);
        EXPECT_EQ(m.MnemoniqueTrouve, c.mnemonique) << qPrintable(c.cle);
        EXPECT_EQ(m.ModeAdressage, c.mode) << qPrintable(c.cle);
        EXPECT_EQ(m.CodeLongueurInstr, c.taille) << qPrintable(c.cle);
        EXPECT_TRUE(m.CodeOpInconnu.isEmpty());
    }
    EXPECT_TRUE(m.MessageErreurEnCours.isEmpty());
    EXPECT_EQ(m.NbErreurs, 0);

    int erreurs = 0;
    for (const QString& cle : {u"87"_s, u"10"_s, u"11"_s, u"1020"_s, u"108F"_s, u"1130"_s, u"8e"_s,
                               u"  "_s, u"12345"_s}) {
        m.MessageErreurEnCours.clear();
        m.NumLigneEnCours = u"00007"_s;
        S_RechercheMnemoniqueDuCode(cle, u"1000"_s);
        const QString net = cle.trimmed();
        EXPECT_EQ(m.MessageErreurEnCours, u"err S0401 : Le code $"_s + net +
                                              u" n'est pas dans la table des Mnémoniques !"_s);
        EXPECT_EQ(m.CodeOpInconnu, net);
        ASSERT_EQ(m.NbErreurs, ++erreurs);
        EXPECT_EQ(m.TabErreursNumLigne[erreurs], u"00007"_s);
        EXPECT_EQ(m.TabErreursAdresse[erreurs], u"1000"_s);
        // The slots keep the answer of the last code found.
        EXPECT_EQ(m.MnemoniqueTrouve, u"LBCS"_s);
    }
}

TEST_F(TablesDecodage, ThePostByteTableHoldsThePublishedFormsAndLeavesTheOthersUndefined) {
    const QStringList nonDefinis =
        u"87 8A 8E 8F 90 92 97 9A 9E A7 AA AE AF B0 B2 B7 BA BE BF C7 CA CE CF D0 D2 D7 DA DE DF "
        u"E7 EA EE EF F0 F2 F7 FA FE FF"_s.split(u' ');
    int definis = 0;
    for (int p = 0; p < 256; ++p) {
        const bool attendu = !nonDefinis.contains(F_ValeurEnHexa2(p));
        EXPECT_EQ(F_PostByteDecode(F_ValeurEnHexa2(p)) != nullptr, attendu) << p;
        definis += attendu;
    }
    EXPECT_EQ(definis, 217);

    struct Cas {
        QString postByte, modele;
        int octets;
        QString nature;
    };
    const Cas cas[] = {
        {u"00"_s, u"n,X"_s, 0, IndexeDirect},       {u"1F"_s, u"n,X"_s, 0, IndexeDirect},
        {u"20"_s, u"n,Y"_s, 0, IndexeDirect},       {u"5F"_s, u"n,U"_s, 0, IndexeDirect},
        {u"7F"_s, u"n,S"_s, 0, IndexeDirect},       {u"84"_s, u"0,X"_s, 0, IndexeDirect},
        {u"94"_s, u"[0,X]"_s, 0, IndexeIndirect},   {u"E4"_s, u"0,S"_s, 0, IndexeDirect},
        {u"88"_s, u"n,X"_s, 1, IndexeDirect},       {u"A9"_s, u"n,Y"_s, 2, IndexeDirect},
        {u"D8"_s, u"[n,U]"_s, 1, IndexeIndirect},   {u"EC"_s, u"n,PCR"_s, 1, IndexeDirect},
        {u"BD"_s, u"[n,PCR]"_s, 2, IndexeIndirect}, {u"9F"_s, u"[n]"_s, 2, IndexeIndirect},
        {u"80"_s, u",X+"_s, 0, IndexeDirect},       {u"91"_s, u"[,X++]"_s, 0, IndexeIndirect},
        {u"93"_s, u"[,--X]"_s, 0, IndexeIndirect},  {u"C2"_s, u",-U"_s, 0, IndexeDirect},
        {u"8B"_s, u"D,X"_s, 0, IndexeDirect},       {u"FB"_s, u"[D,S]"_s, 0, IndexeIndirect},
        {u" 86 "_s, u"A,X"_s, 0, IndexeDirect},
    };
    ModuleCommun& m = commun();
    for (const Cas& c : cas) {
        S_DecodagePostByteIndexe(c.postByte, u"2000"_s);
        EXPECT_EQ(m.ModeleOperandeIndexe, c.modele) << qPrintable(c.postByte);
        EXPECT_EQ(m.NbOctetsDeplacement, c.octets) << qPrintable(c.postByte);
        EXPECT_EQ(m.TypeIndexe, c.nature) << qPrintable(c.postByte);
    }
    for (const QString& p : {u"87"_s, u"8c"_s, u"BF"_s}) {
        m.MessageErreurEnCours.clear();
        S_DecodagePostByteIndexe(p, u"2000"_s);
        EXPECT_EQ(m.MessageErreurEnCours, u"err S0301 : Le Code $"_s + p +
                                              u" pour l'adressage Indexé n'a pas été trouvé !"_s);
        EXPECT_EQ(m.PostByteInconnu, p);
        EXPECT_EQ(m.ModeleOperandeIndexe, u"A,X"_s); // the last post-byte found
    }
    EXPECT_EQ(m.NbErreurs, 3);
}

// The post-byte read as a number, as pass 1 reads it, gives what its digits give: the
// same entry and slots, or the same error at the address in its digits.
TEST_F(TablesDecodage, APostByteAsANumberDecodesAsItsDigits) {
    ModuleCommun& m = commun();
    for (int p = 0; p < 256; ++p) {
        m.MessageErreurEnCours.clear();
        const PostByteDecode* texte = F_DecodagePostByteIndexe(F_ValeurEnHexa2(p), u"2A0F"_s);
        const QString message = m.MessageErreurEnCours;
        const QString modele = m.ModeleOperandeIndexe;
        m.MessageErreurEnCours.clear();
        m.ModeleOperandeIndexe.clear();
        EXPECT_EQ(F_DecodagePostByteIndexe(p, 0x2A0F), texte) << p;
        EXPECT_EQ(m.MessageErreurEnCours, message) << p;
        EXPECT_EQ(m.PostByteInconnu, texte ? QString() : F_ValeurEnHexa2(p)) << p;
        EXPECT_EQ(m.ModeleOperandeIndexe, texte ? modele : QString()) << p;
        if (!texte) {
            EXPECT_EQ(m.TabErreursAdresse[m.NbErreurs], u"2A0F"_s) << p;
        }
    }
    EXPECT_EQ(m.NbErreurs, 2 * 39);
}

// The assembler's post-byte encoder is a second source: each template, its offset
// written in the size the post-byte gives, encodes back to the same post-byte. Two
// families have no form of their own there: the 5-bit zero offsets (the assembler gives
// the form without offset) and the offsets from the program counter under the register
// fields of Y, U and S (it gives the field of X).
TEST_F(TablesDecodage, EveryPostByteEncodesBackThroughTheAssemblersEncoder) {
    ModuleCommun& m = commun();
    for (int p = 0; p < 256; ++p) {
        const PostByteDecode* e = F_PostByteDecode(F_ValeurEnHexa2(p));
        if (!e) continue;
        QString offset;
        if (p < 0x80)
            offset = QString::number((p & 0x1F) >= 16 ? (p & 0x1F) - 32 : (p & 0x1F));
        else if (e->octetsDeplacement == 1)
            offset = u"<$10"_s;
        else if (e->octetsDeplacement == 2)
            offset = u">$1234"_s;
        QString operande = e->modele;
        operande.replace(u"n"_s, offset);
        m.MessageErreurEnCours.clear();
        S_CalculPostByteIndexe(operande, u"LDA"_s, u"1000"_s);
        ASSERT_TRUE(m.MessageErreurEnCours.isEmpty()) << qPrintable(operande);
        int attendu = p;
        if (p < 0x80 && (p & 0x1F) == 0) attendu = 0x84 + (p & 0x60);
        if (p >= 0x80 && ((p & 0xF) == 0xC || (p & 0xF) == 0xD)) attendu = p & 0x9F;
        EXPECT_EQ(m.PostByteIndexe, F_ValeurEnHexa2(attendu)) << qPrintable(operande);
    }
}

} // namespace
