#include "EncodageTest.h"
#include "asm_encoding/S_RechercheCodeOperation.h"
#include "asm_encoding/TableCodesOperation.h"
#include "m6809/FichesMnemoniques.h"
#include "m6809/ModesAdressage.h"

#include <QStringList>
#include <map>
#include <set>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringView vue(std::u16string_view t) {
    return QStringView(t.data(), static_cast<qsizetype>(t.size()));
}

// The opcode of a mnemonic in a mode, as a number; -1 where it has none.
int valeurHexa(const m6809::FicheMnemonique& f, m6809::Mode mode) {
    const auto* trouve = F_CodeOperationDansTable(&f, m6809::F_NomDuMode(mode));
    return trouve ? trouve->code.toInt(nullptr, 16) : -1;
}

// Every (mnemonic, mode) pair the lookups answer, with its answer.
std::vector<std::tuple<QString, QString, CodeOperationTrouve>> toutesLesPaires() {
    std::vector<std::tuple<QString, QString, CodeOperationTrouve>> paires;
    for (const m6809::FicheMnemonique& fiche : m6809::FichesMnemoniques)
        for (std::size_t m = 0; m < m6809::NbModesDesInstructions; ++m) {
            const QString& mode = m6809::F_NomDuMode(static_cast<m6809::Mode>(m));
            if (const auto* trouve = F_CodeOperationDansTable(&fiche, mode))
                paires.emplace_back(vue(fiche.nom).toString(), mode, *trouve);
        }
    return paires;
}

} // namespace

TEST(TableCodesOperation, RowsPerModeAndSizeCode) {
    std::map<QString, std::map<QString, int>> compte;
    const auto paires = toutesLesPaires();
    for (const auto& [mnemo, mode, trouve] : paires)
        ++compte[mode][trouve.longueur];
    EXPECT_EQ(paires.size(), 277u);
    EXPECT_EQ(m6809::FichesMnemoniques.size(), 139u);
    // The rows of the table are the pairs the lookups answer, each with its own answer.
    ASSERT_EQ(F_TableCodesOperation().size(), 277u);
    for (const LigneCodesOperation& ligne : F_TableCodesOperation()) {
        const auto* trouve = F_CodeOperationDansTable(
            m6809::F_FicheMnemonique(vue(ligne.mnemonique)), m6809::F_NomDuMode(ligne.mode));
        ASSERT_NE(trouve, nullptr) << vue(ligne.mnemonique).toString().toStdString();
        EXPECT_EQ(trouve->code, vue(ligne.code()));
        EXPECT_EQ(trouve->longueur, vue(ligne.longueur));
    }
    using C = std::map<QString, int>;
    EXPECT_EQ(compte[mode::Inherent], (C{{u"1"_s, 33}, {u"2"_s, 2}}));
    EXPECT_EQ(compte[mode::Immediat], (C{{u"2"_s, 29}, {u"3"_s, 6}, {u"4"_s, 6}}));
    EXPECT_EQ(compte[mode::Direct], (C{{u"2"_s, 45}, {u"3"_s, 8}}));
    EXPECT_EQ(compte[mode::Etendu], (C{{u"3"_s, 45}, {u"4"_s, 8}}));
    EXPECT_EQ(compte[mode::Indexe], (C{{u"2+"_s, 49}, {u"3+"_s, 8}}));
    EXPECT_EQ(compte[mode::RelatifCourt], (C{{u"2"_s, 19}}));
    EXPECT_EQ(compte[mode::RelatifLong], (C{{u"3"_s, 2}, {u"4"_s, 17}}));
}

TEST(TableCodesOperation, MnemonicsOfEachModeAreThoseListed) {
    const QString directs =
        u"ADCA ADCB ADDA ADDB ADDD ANDA ANDB ASL ASR BITA BITB CLR CMPA CMPB CMPD CMPS CMPU "
        "CMPX CMPY COM DEC EORA EORB INC JMP JSR LDA LDB LDD LDS LDU LDX LDY LSL LSR NEG ORA "
        "ORB ROL ROR SBCA SBCB STA STB STD STS STU STX STY SUBA SUBB SUBD TST"_s;
    const QString courts = u"BCC BCS BEQ BGE BGT BHI BHS BLE BLO BLS BLT BMI BNE BPL BRA BRN "
                           "BSR BVC BVS"_s;
    QString longs;
    for (const QString& b : courts.split(u' '))
        longs += (longs.isEmpty() ? u"L"_s : u" L"_s) + b;
    const std::map<QString, QString> listes{
        {mode::Inherent,
         u"ABX ASLA ASLB ASRA ASRB CLRA CLRB COMA COMB DAA DECA DECB INCA INCB LSLA LSLB LSRA "
         "LSRB MUL NEGA NEGB NOP ROLA ROLB RORA RORB RTI RTS SEX SWI SWI2 SWI3 SYNC TSTA TSTB"_s},
        {mode::Direct, directs},
        {mode::Etendu, directs},
        {mode::Indexe, directs + u" LEAS LEAU LEAX LEAY"_s},
        {mode::Immediat,
         u"ADCA ADCB ADDA ADDB ADDD ANDA ANDB BITA BITB CMPA CMPB CMPD CMPS CMPU CMPX CMPY "
         "EORA EORB LDA LDB LDD LDS LDU LDX LDY ORA ORB SBCA SBCB SUBA SUBB SUBD ANDCC CWAI "
         "EXG ORCC PSHS PSHU PULS PULU TFR"_s},
        {mode::RelatifCourt, courts},
        {mode::RelatifLong, longs},
    };
    std::map<QString, std::set<QString>> trouves;
    for (const auto& [mnemo, mode, trouve] : toutesLesPaires())
        trouves[mode].insert(mnemo);
    for (const auto& [mode, liste] : listes) {
        const QStringList noms = liste.split(u' ');
        EXPECT_EQ(trouves[mode], std::set<QString>(noms.begin(), noms.end())) << mode.toStdString();
    }
}

// The published map is regular: the memory modes of one instruction sit 0x10 apart
// (0x60 between direct and indexed for the read-modify-write group), and only the
// alternative mnemonics share an opcode.
TEST(TableCodesOperation, FollowsTheRegularityOfTheOpcodeMap) {
    using m6809::Mode;
    for (const m6809::FicheMnemonique& l : m6809::FichesMnemoniques) {
        SCOPED_TRACE(vue(l.nom).toString().toStdString());
        const int indexe = valeurHexa(l, Mode::Indexe);
        const int etendu = valeurHexa(l, Mode::Etendu);
        const int direct = valeurHexa(l, Mode::Direct);
        const int immediat = valeurHexa(l, Mode::Immediat);
        const int relatifLong = valeurHexa(l, Mode::RelatifLong);
        if (indexe >= 0 && etendu >= 0) {
            EXPECT_EQ(etendu, indexe + 0x10);
        }
        if (direct >= 0) {
            const int pas = (direct & 0xFF) < 0x10 ? 0x60 : 0x10;
            EXPECT_EQ(indexe, direct + pas);
        }
        if (immediat >= 0 && direct >= 0) {
            EXPECT_EQ(direct, immediat + 0x10);
        }
        if (relatifLong > 0xFF) {
            const auto* court = m6809::F_FicheMnemonique(vue(l.nom).mid(1));
            ASSERT_NE(court, nullptr);
            EXPECT_EQ(relatifLong, 0x1000 + valeurHexa(*court, Mode::RelatifCourt));
        }
    }
    std::map<QString, std::set<QString>> parCode;
    for (const auto& [mnemo, mode, trouve] : toutesLesPaires())
        parCode[trouve.code].insert(mnemo);
    const std::set<std::set<QString>> alias{
        {u"ASL"_s, u"LSL"_s}, {u"ASLA"_s, u"LSLA"_s}, {u"ASLB"_s, u"LSLB"_s}, {u"BCC"_s, u"BHS"_s},
        {u"BCS"_s, u"BLO"_s}, {u"LBCC"_s, u"LBHS"_s}, {u"LBCS"_s, u"LBLO"_s},
    };
    for (const auto& [code, mnemos] : parCode)
        if (mnemos.size() > 1) {
            EXPECT_TRUE(alias.contains(mnemos)) << code.toStdString();
        }
}

using RechercheCodeOperation = test::EncodageTest;

TEST_F(RechercheCodeOperation, FillsTheOpcodeAndSizeCode) {
    struct Cas {
        QString mnemonique, mode, code, longueur;
    };
    const Cas cas[] = {
        {u"LDA"_s, u"Direct"_s, u"96"_s, u"2"_s},
        {u"LDA"_s, u"Immédiat"_s, u"86"_s, u"2"_s},
        {u"LDD"_s, u"Immédiat"_s, u"CC"_s, u"3"_s},
        {u"LDY"_s, u"Immédiat"_s, u"108E"_s, u"4"_s},
        {u"CMPS"_s, u"Etendu"_s, u"11BC"_s, u"4"_s},
        {u"CMPU"_s, u"Immédiat"_s, u"1183"_s, u"4"_s},
        {u"STY"_s, u"Indexé"_s, u"10AF"_s, u"3+"_s},
        {u"LDA"_s, u"Indexé Indirect Etendu"_s, u"A6"_s, u"2+"_s},
        {u"LEAX"_s, u"Indexé"_s, u"30"_s, u"2+"_s},
        {u"ASL"_s, u"Direct"_s, u"08"_s, u"2"_s},
        {u"LSL"_s, u"Direct"_s, u"08"_s, u"2"_s},
        {u"BHS"_s, u"Relatif Court"_s, u"24"_s, u"2"_s},
        {u"BSR"_s, u"Relatif Court"_s, u"8D"_s, u"2"_s},
        {u"LBLO"_s, u"Relatif Long"_s, u"1025"_s, u"4"_s},
        {u"LBNE"_s, u"Relatif Long"_s, u"1026"_s, u"4"_s},
        {u"LBRA"_s, u"Relatif Long"_s, u"16"_s, u"3"_s},
        {u"SWI2"_s, u"Inhérent"_s, u"103F"_s, u"2"_s},
        {u"SWI3"_s, u"Inhérent"_s, u"113F"_s, u"2"_s},
        {u"TFR"_s, u"Immédiat"_s, u"1F"_s, u"2"_s},
        {u"CWAI"_s, u"Immédiat"_s, u"3C"_s, u"2"_s},
        {u"  LDA "_s, u" Direct"_s, u"96"_s, u"2"_s},
    };
    for (const Cas& c : cas) {
        S_RechercheCodeOperation(c.mnemonique, c.mode, u"1000"_s);
        EXPECT_EQ(commun().CodeOperation, c.code) << c.mnemonique.toStdString();
        EXPECT_EQ(commun().CodeLongueurInstr, c.longueur) << c.mnemonique.toStdString();
    }
    EXPECT_EQ(commun().NbErreurs, 0);
}

TEST_F(RechercheCodeOperation, AnEmptyMnemonicRecordsS0201AndKeepsNoEarlierOpcode) {
    S_RechercheCodeOperation(u"LDA"_s, u"Direct"_s, u"1000"_s);
    S_RechercheCodeOperation(u"  "_s, u"Direct"_s, u"1234"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0201 à l'adresse $1234 : Le champ mnémonique est vide ! "_s);
    EXPECT_EQ(seuleErreur(), commun().MessageErreurEnCours);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"1234"_s);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"00010"_s);
    EXPECT_EQ(commun().CodeOperation, QString());
    EXPECT_EQ(commun().CodeLongueurInstr, QString());
}

TEST_F(RechercheCodeOperation, APairTheTableLacksIsAnError) {
    S_RechercheCodeOperation(u"LDA"_s, u"Direct"_s, u"1000"_s);
    S_RechercheCodeOperation(u"LEAX"_s, u"Etendu"_s, u"1002"_s);
    EXPECT_EQ(
        seuleErreur(),
        u"err S0202 à l'adresse $1002 : Le mnémonique LEAX n'existe pas en adressage Etendu."_s);
    EXPECT_EQ(commun().CodeOperation, QString());
    EXPECT_EQ(commun().CodeLongueurInstr, QString());
    commun().NbErreurs = 0;
    S_RechercheCodeOperation(u"lda"_s, u"Direct"_s, u"1000"_s); // case counts
    EXPECT_EQ(commun().NbErreurs, 1);
}
