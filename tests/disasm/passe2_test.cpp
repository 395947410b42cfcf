#include "DesassemblageTest.h"
#include "shell/ModuleCommun.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class Passe2 : public test::DesassemblageTest {
protected:
    static QString numero(qsizetype n) { return QString::number(n).rightJustified(5, u'0'); }
};

// Filler, code, tags, comments, an error, a block, the bytes before the vectors and the
// vectors, with the branch tables, the error table and the legend.
TEST_F(Passe2, AFinalListingIsWrittenLineForLine) {
    for (platform::CheckBox* option :
         {&f.chk_AvecTableauEnFinDeListing, &f.chk_AvecImpEnsembleErreurFinListing,
          &f.chk_AvecImpFormatLignefinListing})
        option->Value = 1;
    desassembler(fixture(u"complet.hex"_s), u"FFD0"_s, u"COMPLET.HEX"_s);
    EXPECT_TRUE(test::memesLignes(resultat(u"COMPLET"_s), lignesFixture(u"complet.lst"_s)));
    EXPECT_EQ(lastBox().text, u"D057 : Fin du désassemblage AVEC une erreur."_s);
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_TRUE(f.lampeAllumee(3));
    EXPECT_EQ(f.lbl_Affich_Ligne_Traitée.Caption, u"Insertion des étiquettes, ligne n°00065"_s);
    // The temporary file of pass 2 has taken the result's place.
    EXPECT_TRUE(f.CheminFicLect02.startsWith(u"C:\\SRC\\"_s));
    EXPECT_TRUE(f.CheminFicLect02.endsWith(u"----Désassemblage Lect02 le 261219_1830.txt"_s));
    EXPECT_FALSE(drives.exists('C', f.CheminFicLect02.mid(3).replace(u'\\', u'/')));
}

TEST_F(Passe2, ConstantsAreNamedInOperandsButNeverInATextOrAnLbraOffset) {
    f.chk_SansValeursRegistresCommentaires.Value = 1;
    desassembler("8E1234"
                 "16FFFD"
                 "10270010"
                 "{_2431323334}}"
                 "{* $1234}}",
                 u"1000"_s);
    const QStringList lignes = resultat();
    EXPECT_EQ(lignes.filter(u"EQU    $"_s).size(), 3); // 1234, FFFD, 0010
    const auto ligne = [&](const QString& mnemonique) {
        const QStringList l =
            lignes.filter(QRegularExpression(u"^\\d{5}.{47}"_s + mnemonique + u" "_s));
        return l.isEmpty() ? QString() : l.first();
    };
    EXPECT_TRUE(ligne(u"LDX"_s).contains(u"#Const_1234 "_s));
    EXPECT_TRUE(ligne(u"LDX"_s).endsWith(u";   Const_1234 = $1234"_s));
    EXPECT_TRUE(ligne(u"LBRA"_s).contains(u"LBRA   E0_Branch__1003 "_s)); // itself
    EXPECT_FALSE(ligne(u"LBRA"_s).contains(u"Const_"_s));
    EXPECT_TRUE(ligne(u"LBEQ"_s).contains(u"LBEQ   $101A "_s)); // beyond the input
    EXPECT_TRUE(ligne(u"LBEQ"_s).endsWith(u"   Const_0010 = $0010"_s));
    EXPECT_TRUE(ligne(u"FCC"_s).contains(u"\"$1234\""_s));
    EXPECT_EQ(lignes.filter(u"; Const_1234"_s).size(), 1);
}

TEST_F(Passe2, AListingWithoutConstantFixesTheLabelColumnWithItsStartAddress) {
    desassembler("12", u"2000"_s);
    const QStringList lignes = resultat();
    ASSERT_GE(lignes.size(), 16);
    EXPECT_EQ(lignes[10], u"00011                    2000  Adr_Implantation     EQU    $2000"_s +
                              QString(36, u' ') + u';');
    EXPECT_EQ(lignes[11], u"00012"_s + QString(95, u' ') + u';');
    EXPECT_EQ(lignes[12], u"00013"_s + QString(95, u' ') + u';');
    EXPECT_TRUE(lignes[15].startsWith(u"00016  2000 12 "_s));
}

TEST_F(Passe2, EveryRtsAndRtiIsFollowedByASeparator) {
    desassembler("39"
                 "12"
                 "3B",
                 u"2000"_s);
    const QStringList lignes = resultat();
    const QString separateur = QString(26, u' ') + u';' + QString(68, u'=') + u';';
    EXPECT_EQ(lignes.filter(separateur).size(), 2);
    const qsizetype rts = lignes.indexOf(lignes.filter(u" RTS "_s).first());
    EXPECT_EQ(lignes[rts + 1], numero(rts + 2) + QString(95, u' ') + u';');
    EXPECT_EQ(lignes[rts + 3], numero(rts + 4) + separateur);
}

TEST_F(Passe2, TheEndTablesFollowTheirOptions) {
    desassembler("12", u"2000"_s);
    EXPECT_EQ(resultat().mid(resultat().size() - 4),
              (QStringList{u"00016  2000 12                                      NOP"_s +
                               QString(45, u' ') + u';',
                           u"|"_s, u"|"_s, u"|D059 : Fin du désassemblage SANS erreur."_s}));
    f.chk_AvecImpEnsembleErreurFinListing.Value = 1;
    desassembler("12", u"2000"_s);
    EXPECT_EQ(resultat().mid(resultat().size() - 5, 2),
              (QStringList{u"|"_s, u"|-------Désassemblage SANS ERREUR-----------------"_s}));
    f.chk_AvecImpEnsembleErreurFinListing.Value = 0;

    // 23 targets: rows of ten; a target reached three times lists its three lines.
    f.chk_AvecTableauEnFinDeListing.Value = 1;
    const QByteArray entree = QByteArray("2000").repeated(22) + QByteArray("7E2000").repeated(3);
    desassembler(entree, u"2000"_s);
    const QStringList lignes = resultat();
    const qsizetype titre =
        lignes.indexOf(u"|---------------------liste des 23 adresses de branchement------------"_s);
    ASSERT_GT(titre, 0);
    EXPECT_EQ(lignes[titre + 1].count(u"     "_s), 9);
    EXPECT_EQ(lignes[titre + 2].count(u"     "_s), 9);
    EXPECT_EQ(lignes[titre + 3], u"|202A     202C     2000"_s);
    EXPECT_EQ(lignes[titre + 4], u"|"_s);
    EXPECT_EQ(lignes.filter(QRegularExpression(u"^\\|E0_Branch__2002  :   \\d{5}$"_s)).size(), 1);
    EXPECT_EQ(lignes.filter(QRegularExpression(u"^\\|E4_Jump____2000  :  ( \\d{5}){3}$"_s)).size(),
              1);
}

} // namespace
