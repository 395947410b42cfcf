/*
 * Covers two helpers of the file operations window. The first turns a typed line into a copy
 * without spaces and into the characters its hexadecimal pairs stand for, with no error raised on
 * the way. The second answers whether a word is a known mnemonic; its lists are compared with the
 * instruction and directive tables, so that a change on one side alone fails here.
 */
#include "file_tools/ListesMnemoniques.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "m6809/Directives.h"
#include "m6809/FichesMnemoniques.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

#include <set>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class OutilLigne : public test::ModuleTest {
protected:
    // Does what a keystroke does in the window: the text is set first, then the handler reads it.
    void taper(const QString& ligne) {
        f.txt_TexteEnEntrée.Text = ligne;
        f.txt_TexteEnEntrée_Change();
    }
    // Declared before the window, so the drives exist when it is built and outlive it.
    test::TempDrives drives{'C'};
    frm_Trait_Sur_Fichiers f;
};

} // namespace

TEST_F(OutilLigne, ALineLosesItsBlanksAndItsPairsShowAsCharacters) {
    // The characters come from the line as typed, not from the copy without spaces: "4 5" strips
    // to "45" but shows nothing, as the pair is broken. A lone last digit is ignored, so "414"
    // shows "A". Codes 00 and 7F show as a macron, and a tab is not removed.
    const struct {
        QString ligne, sansEspaces, caracteres;
    } cas[] = {
        {u"45 72 72 65 75 72 20 64 65"_s, u"457272657572206465"_s, u"Erreur de"_s},
        {u"457272657572206465"_s, u"457272657572206465"_s, u"Erreur de"_s},
        {u"4 57"_s, u"457"_s, u""_s},
        {u"4 5"_s, u"45"_s, u""_s},
        {u"4a"_s, u"4a"_s, u"J"_s},
        {u"ZZ"_s, u"ZZ"_s, u""_s},
        {u"414"_s, u"414"_s, u"A"_s},
        {u"00 7F\t1"_s, u"007F\t1"_s, u"¯¯"_s},
        {u""_s, u""_s, u""_s},
    };
    for (const auto& c : cas) {
        taper(c.ligne);
        EXPECT_EQ(f.txt_TexteEnSortie.Text, c.sansEspaces) << qPrintable(c.ligne);
        EXPECT_EQ(f.txt_TexteEnEntréeASCII.Text, c.caracteres) << qPrintable(c.ligne);
    }
}

TEST_F(OutilLigne, TypingNeverFillsTheErrorTable) {
    QString ligne;
    // The line grows to 20000 characters full of broken pairs, and is then entered three times.
    for (int i = 0; i < 4000; ++i)
        ligne += u"4 57 "_s;
    for (int frappe = 0; frappe < 3; ++frappe)
        taper(ligne);
    EXPECT_EQ(commun().NbErreurs, 0);
    EXPECT_TRUE(commun().MessageErreurEnCours.isEmpty());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(OutilLigne, AClickEmptiesTheLineAndBothResults) {
    taper(u"41 42"_s);
    f.txt_TexteEnEntrée_Click();
    EXPECT_TRUE(f.txt_TexteEnEntrée.Text.isEmpty());
    EXPECT_TRUE(f.txt_TexteEnSortie.Text.isEmpty());
    EXPECT_TRUE(f.txt_TexteEnEntréeASCII.Text.isEmpty());
}

// Spaces around the name are ignored but a tab is not, and the case must match.
TEST(ListesMnemoniques, AnswerForTheExactNamesOnly) {
    using F = frm_Trait_Sur_Fichiers;
    for (const QString& oui : {u"LDA"_s, u"  LDA  "_s, u"SETDP"_s, u"LBLS"_s, u"ABX"_s})
        EXPECT_TRUE(F::F_TexteTrouvéDansListeMnémonique(oui)) << qPrintable(oui);
    for (const QString& non : {u"lda"_s, u"LDA,X"_s, u""_s, u"LD"_s, u"\tLDA"_s})
        EXPECT_FALSE(F::F_TexteTrouvéDansListeMnémonique(non)) << qPrintable(non);
    for (const QString& oui : {u"NOP"_s, u"SWI2"_s, u" SYNC"_s})
        EXPECT_TRUE(F::F_TexteTrouvéDansListeMnémoniqueAdrsInhérent(oui)) << qPrintable(oui);
    for (const QString& non : {u"LDA"_s, u"BRA"_s, u"nop"_s})
        EXPECT_FALSE(F::F_TexteTrouvéDansListeMnémoniqueAdrsInhérent(non)) << qPrintable(non);
}

// The lists agree with the instruction set: its 139 mnemonics, its inherent ones, and
// directives it knows (those the addressing-mode lookup names, and BSZ).
TEST(ListesMnemoniques, AgreeWithTheInstructionSet) {
    // The sets hold views of the names, not copies, and merge any name met twice.
    std::set<std::u16string_view> mnemoniques, inherents, directives{u"BSZ"};
    for (const m6809::FicheMnemonique& fiche : m6809::FichesMnemoniques) {
        mnemoniques.insert(fiche.nom);
        if (fiche.a(m6809::Mode::Inherent)) inherents.insert(fiche.nom);
    }
    for (const m6809::Directive& d : m6809::Directives)
        if (d.nommeeParLeMode) directives.insert(d.nom);
    const auto liste = listeMnemoniques();
    // The order of the list matters here: the instructions fill the first 139 places and the
    // directives follow.
    EXPECT_EQ(std::set<std::u16string_view>(liste.begin(), liste.begin() + 139), mnemoniques);
    // 156 distinct names less 139 instructions leave 17 directives.
    EXPECT_EQ(std::set<std::u16string_view>(liste.begin(), liste.end()).size(), 156u);
    EXPECT_EQ(std::set<std::u16string_view>(liste.begin() + 139, liste.end()), directives);
    const auto inh = listeMnemoniquesInherents();
    EXPECT_EQ(std::set<std::u16string_view>(inh.begin(), inh.end()), inherents);
}
