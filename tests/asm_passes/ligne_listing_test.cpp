#include "ZonesEnTexte.h"
#include "asm_passes/ChampFixe.h"
#include "asm_passes/FormatLigne.h"
#include "asm_passes/LigneListing.h"
#include "asm_passes/NumeroListing.h"
#include "asm_passes/TableauSymboles.h"
#include "platform/Cp1252.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <utility>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

TEST(DispositionZones, ColumnsFollowTheWidths) {
    struct Cas {
        int E, O;
        int etiquette, mnemonique, operande, commentaire;
    };
    for (const Cas c :
         {Cas{6, 10, 32, 39, 46, 57}, Cas{10, 20, 32, 43, 50, 71}, Cas{20, 70, 32, 53, 60, 131}}) {
        const DispositionZones d = DispositionZones::pour(c.E, c.O);
        EXPECT_EQ(d.ColonneEtiquette, c.etiquette);
        EXPECT_EQ(d.ColonneMnemonique, c.mnemonique);
        EXPECT_EQ(d.ColonneOperande, c.operande);
        EXPECT_EQ(d.colonneCommentaire(), c.commentaire);
        EXPECT_EQ(d.NbEspacesAvantEtiquette, 26);
        EXPECT_EQ(d.NbEspacesAvantMnemonique, 27 + c.E);
        EXPECT_EQ(d.NbEspacesAvantCommentaire, 35 + c.E + c.O);
        // A blank count after a 5-character number reaches its column.
        EXPECT_EQ(5 + d.NbEspacesAvantCommentaire + 1, c.commentaire);
    }
}

// A field written over and over, as the cells of the passes' lines are: each text
// replaces the one before whole, blanks included, however it came.
TEST(ChampFixe, EachTextReplacesTheOneBeforeWhole) {
    ChampFixe<5> champ;
    EXPECT_EQ(champ.texte(), u"     "_s);
    for (const auto& [texte, attendu] : {std::pair{u""_s, u"     "_s},
                                         {u"12"_s, u"12   "_s},
                                         {u""_s, u"     "_s},
                                         {u""_s, u"     "_s},
                                         {u"123456"_s, u"12345"_s},
                                         {u"   "_s, u"     "_s},
                                         {u""_s, u"     "_s},
                                         {u"A"_s, u"A    "_s}}) {
        champ = texte;
        EXPECT_EQ(champ.texte(), attendu) << texte.toStdString();
    }
    // A copy kept elsewhere keeps its text when the field is blanked.
    const QString garde = champ.texte();
    champ = QStringView();
    EXPECT_EQ(garde, u"A    "_s);
    EXPECT_EQ(champ.texte(), u"     "_s);
    // The field's own characters, moved within it.
    champ = u"XY"_s;
    champ = QStringView(champ.texte()).sliced(1);
    EXPECT_EQ(champ.texte(), u"Y    "_s);
    // The same while a copy shares them: the copy keeps its text.
    champ = u"ABCDE"_s;
    const QString partage = champ.texte();
    champ = QStringView(champ.texte()).sliced(2);
    EXPECT_EQ(champ.texte(), u"CDE  "_s);
    EXPECT_EQ(partage, u"ABCDE"_s);
    // Copied into other texts, whatever they held: each keeps its copy when the field
    // changes.
    QString vide, long_ = u"0123456789"_s, commun = champ.texte();
    for (QString* cible : {&vide, &long_, &commun})
        champ.copierDans(*cible);
    champ = u"Z"_s;
    for (const QString* cible : {&vide, &long_, &commun})
        EXPECT_EQ(*cible, u"CDE  "_s);
}

// Every digit in its place, whichever part of the number it comes from; the listing's
// numbers past 99999 keep their last five digits.
TEST(NumeroListing, FiveDigitsWithLeadingZeros) {
    ChampFixe<5> champ;
    for (const auto& [numero, attendu] : {std::pair{0, u"00000"_s},
                                          {7, u"00007"_s},
                                          {42, u"00042"_s},
                                          {305, u"00305"_s},
                                          {10203, u"10203"_s},
                                          {98765, u"98765"_s},
                                          {99999, u"99999"_s},
                                          {100000, u"00000"_s},
                                          {123456, u"23456"_s},
                                          {-5, u"000-5"_s}}) {
        S_NumeroDansChamp(champ, numero);
        EXPECT_EQ(champ.texte(), attendu) << numero;
        // The number the field shows, as the forward-reference rule is given it.
        if (numero >= 0) {
            EXPECT_EQ(F_NumeroDuChamp(numero), champ.texte().toInt()) << numero;
        }
    }
}

TEST(CompleteEspaces, PadsTheTrimmedTextOrKeepsItWhole) {
    EXPECT_EQ(F_CompleteEspacesADroite(u" AB "_s, 4), u"AB  "_s);
    EXPECT_EQ(F_CompleteEspacesADroite(u" AB "_s, 1), u"AB"_s);
    EXPECT_EQ(F_CompleteEspacesADroiteMiniUn(u" AB "_s, 1), u"AB "_s);
    EXPECT_EQ(F_CompleteEspacesADroiteMiniUn(u" AB "_s, 2), u"AB"_s);
    EXPECT_EQ(F_CompleteEspacesADroiteMiniUn(u"   "_s, 0), QString());
    EXPECT_EQ(F_CompleteEspacesADroiteMiniUn(u"X"_s, 0), u"X "_s);
}

namespace {

// A line as S_EcritureLigne writes it into a file.
class EcritureLigne : public test::ModuleTest {
protected:
    QString ecrite(const EnregLigneEnCours& ligne, bool avecNumero) {
        platform::TextWriter fichier;
        fichier.open(u"C:\\L.txt"_s);
        S_EcritureLigne(fichier, ligne, avecNumero, zones);
        fichier.close();
        return platform::decodeCp1252(drives.readBytes('C', u"L.txt"_s)).chopped(2); // CR LF
    }

    test::TempDrives drives{'C'};
    ZonesLigne zones;
};

} // namespace

TEST_F(EcritureLigne, FieldsArePaddedOrCutToTheirWidths) {
    zones.ZoneEtiquette = u"ICI"_s;
    zones.ZoneMnemonique.Mnemonique = u"LDX"_s;
    zones.ZoneOperande = u"#1"_s;
    zones.ZoneCommentaire = u";c"_s;
    const QString suite = u"ICI LDX    #1 ;c"_s;
    EnregLigneEnCours ligne;
    EXPECT_EQ(ecrite(ligne, true), QString(31, u' ') + suite);
    ligne.NumLigne = u"00012"_s;
    ligne.AdresseHexa = u"C0"_s;
    ligne.MnemoniqueHexa = u"10CE"_s;
    ligne.OperandeHexa = u"8C 00FF99"_s;
    ligne.AdresseBranchementHexa = u"C000"_s;
    EXPECT_EQ(ecrite(ligne, true), u"00012  C0   10CE 8C 00FF C000  "_s + suite);
    EXPECT_EQ(ecrite(ligne, false), u"C0   10CE 8C 00FF C000  "_s + suite);
}

// A line is laid out on the stack up to a length, in a text of its own beyond: either way
// every zone stands whole in its place, characters outside ASCII included.
TEST_F(EcritureLigne, ALineOfAnyLengthKeepsEveryZoneWhole) {
    zones.ZoneEtiquette = u"ÉTIQUETTE "_s;
    zones.ZoneMnemonique.Mnemonique = u"FCC"_s;
    zones.ZoneOperande = u"'€'"_s;
    for (const int longueur : {0, 457, 458, 459, 2000}) { // 54 + 458: the room on the stack
        zones.ZoneCommentaire = u";"_s + QString(longueur, u'é');
        const QString attendue =
            QString(31, u' ') + u"ÉTIQUETTE  FCC    '€' "_s + zones.ZoneCommentaire;
        EXPECT_EQ(ecrite(EnregLigneEnCours(), true), attendue) << longueur;
    }
}

TEST(RelectureZones, ReadsTheZonesBackFromTheirColumns) {
    const DispositionZones d = DispositionZones::pour(10, 20);
    ZonesLigne z;
    const QString ligne =
        u"00001"_s + QString(26, u' ') + u"LOOP       LDA    #';'                 ;c;d"_s;
    S_LectureZoneEtiquette(ligne, d, z);
    S_LectureAutresZones(ligne, d, z);
    EXPECT_EQ(z.TxEtiquette, u"LOOP"_s);
    EXPECT_EQ(z.ZoneMnemonique.Mnemonique.texte(), u"LDA   "_s);
    EXPECT_EQ(z.TxMnemonique, u"LDA"_s);
    EXPECT_EQ(z.TxOperande, u"#';'"_s); // the ";" after an apostrophe is not the comment
    EXPECT_EQ(z.ZoneOperande.size(), 20);
    EXPECT_EQ(z.ZoneCommentaire, u";c;d"_s);
    EXPECT_EQ(u"00001"_s + QString(26, u' ') + test::zonesEnTexte(z), ligne);

    // A long operand keeps one blank; a short line leaves the zones empty.
    const QString longue = u"00002"_s + QString(26, u' ') + QString(10, u' ') + u" FCB    "_s +
                           QString(25, u'1') + u" ;x"_s;
    S_LectureAutresZones(longue, d, z);
    EXPECT_EQ(z.ZoneOperande, QString(25, u'1') + u' ');
    EXPECT_EQ(z.ZoneCommentaire, u";x"_s);
    S_LectureZoneEtiquette(u"00003"_s, d, z);
    S_LectureAutresZones(u"00003"_s, d, z);
    EXPECT_EQ(z.TxEtiquette, QString());
    EXPECT_EQ(z.TxMnemonique, QString());
    EXPECT_EQ(z.ZoneCommentaire, QString());
}

// Read in place from one line buffer written over at every line, as the passes read
// their files: operands padded in the file and operands padded on reading, one after
// the other, each give their own zone, and the zones keep the last line once the reading
// ends.
TEST(RelectureZones, InPlaceEachLineGivesItsOwnOperandZone) {
    const DispositionZones d = DispositionZones::pour(10, 20);
    const QString debut = u"00001"_s + QString(26, u' ') + QString(10, u' ') + u" LDA    "_s;
    const struct {
        QString operande; // as the file holds it, up to the comment
        QString zone;
    } cas[] = {
        {u"#$12"_s + QString(16, u' ') + u' ', u"#$12"_s + QString(16, u' ')},
        {u"#' '"_s + u' ', u"#' '"_s + QString(16, u' ')},
        {u"  ,X"_s + u' ', u",X"_s + QString(18, u' ')},
        {u"$C000"_s + QString(15, u' ') + u' ', u"$C000"_s + QString(15, u' ')},
        {u"[,Y]"_s + u' ', u"[,Y]"_s + QString(16, u' ')},
        {QString(22, u'1') + u' ', QString(22, u'1') + u' '},
        {u"<$20"_s + u' ', u"<$20"_s + QString(16, u' ')},
    };
    ZonesLigne z;
    QString ligne;
    {
        const ZonesEnPropre enPropre{z};
        for (const auto& c : cas) {
            texte::assignerTexte(ligne, debut + c.operande + u";c"_s);
            S_LectureZoneEtiquette(ligne, d, z, Relecture::SurPlace);
            S_LectureAutresZones(ligne, d, z, Relecture::SurPlace);
            EXPECT_EQ(z.ZoneOperande, c.zone) << c.operande.toStdString();
            EXPECT_EQ(z.ZoneCommentaire, u";c"_s);
        }
    }
    texte::assignerTexte(ligne, QString(ligne.size(), u'#'));
    EXPECT_EQ(z.ZoneOperande, cas[std::size(cas) - 1].zone);
    EXPECT_EQ(z.TxMnemonique, u"LDA"_s);
}

TEST(FormatLigne, LegendFollowsTheZoneWidths) {
    const QStringList lignes = lignesFormatLigne(DispositionZones::pour(10, 20));
    ASSERT_EQ(lignes.size(), 20);
    EXPECT_EQ(lignes[2], u"FORMAT  D'UNE  LIGNE"_s);
    EXPECT_EQ(lignes[5].size(), 112);
    EXPECT_EQ(lignes[5].indexOf(u"110"_s) + 1, 110);
    EXPECT_EQ(lignes[6], u"----+----|"_s.repeated(11) + u"---"_s);
    EXPECT_EQ(lignes[7], u"LLLLL  AAAA cccc ooooooo BBBB  EEEEEEEEEE MMMMMM "_s +
                             QString(20, u'O') + u" CCCCCCCCCCCCCCC"_s);
    EXPECT_EQ(lignes[8],
              u"|      |    |    |       |     |          |      |"_s + QString(20, u' ') + u'|');
    EXPECT_EQ(lignes[12], u"|      |    |    |       |     EEEEEEEEEE = Etiquette (10 car)  "_s
                          u"(Etiquette mini 6, maxi 20)"_s);
    EXPECT_EQ(lignes[13], u"|      |    |    |       |    "_s);
    EXPECT_EQ(lignes[15], u"|      |    |    oooooooo = Opérande en Hexa (7 car) "_s
                          u"-------------------> mis dans code Objet"_s);
    EXPECT_EQ(lignes[17], u"|      |"_s);
    EXPECT_EQ(lignes[18], u"|      AAAA = Adresse en Hexa (4 car)"_s);
    EXPECT_EQ(lignes[19], u"LLLLL = Numéro de Ligne (5 car)"_s);
    // Each legend text starts in the column of its zone.
    EXPECT_EQ(lignes[9].indexOf(u'C') + 1, 71);
    EXPECT_EQ(lignes[10].indexOf(u'O') + 1, 50);
    EXPECT_EQ(lignes[11].indexOf(u'M') + 1, 43);

    const QStringList larges = lignesFormatLigne(DispositionZones::pour(20, 70));
    EXPECT_EQ(larges[10].indexOf(u'O') + 1, 60);
    EXPECT_TRUE(larges[10].contains(u" = Opérande (70 car)"_s));
    EXPECT_EQ(larges[9].indexOf(u'C') + 1, 131);
}

TEST(CellulesTableau, RowsHoldFourGroupsOf145Characters) {
    CellulesTableau c;
    c.ajouter(u"UNNOMDEPLUSDEVINGTCARACTERES"_s, u"00FF"_s, u"00012"_s);
    const QString ligne = c.ligne();
    EXPECT_EQ(ligne.size(), 145);
    EXPECT_TRUE(ligne.startsWith(u"| UNNOMDEPLUSDEVINGTCA  00FF  00012 | "_s));
    EXPECT_TRUE(c.premierNomRempli());
    EXPECT_EQ(ligneSoulignementTableau().size(), 145);
    EXPECT_EQ(barreCompteTableau(u"A02"_s, 0, u" CONSTANTE(S)"_s),
              u"|A02"_s + QString(58, u'_') + u"0 CONSTANTE(S)"_s + QString(69, u'_'));
}
