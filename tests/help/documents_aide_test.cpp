#include "LignesDocument.h"
#include "platform/Cp1252.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QStringList>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using D = DocumentAide;
constexpr D TousLesDocuments[] = {D::PageEntete, D::Assembleur, D::Desassembleur, D::NormeS1S9,
                                  D::TraitFichier};

class DocumentsAide : public test::ModuleTest {
protected:
    static QStringList lignes(D document) { return test::lignesDocument(document); }
    // The line that follows the first line equal to texte; "(absente)" when there is none.
    static QString ligneSous(const QStringList& lignes, const QString& texte) {
        const qsizetype i = lignes.indexOf(texte);
        return i >= 0 && i + 1 < lignes.size() ? lignes[i + 1] : u"(absente)"_s;
    }
};

} // namespace

TEST_F(DocumentsAide, EachTextHasItsTagAndHeaderLineWith44BlanksBeforeTheDate) {
    const struct {
        D document;
        QString nom, date;
        int ligne; // 1-based
        int colonne;
    } cas[] = {
        {D::PageEntete, u"Doc Page d'Entête"_s, u"09/07/2024"_s, 5, 5},
        {D::Assembleur, u"Doc pour l'Assembleur"_s, u"23/05/2024"_s, 1, 1},
        {D::Desassembleur, u"Doc pour le DéAssembleur"_s, u"20/05/2024"_s, 1, 1},
        {D::NormeS1S9, u"Doc pour Le Traitement S1 S9"_s, u"30/01/2023"_s, 1, 1},
        {D::TraitFichier, u"Doc pour Les Traitements Sur Fichiers"_s, u"13/08/2024"_s, 1, 1},
    };
    commun().NumVersion = u"OLBRASK v9.99 "_s; // the header follows the version in use
    for (const auto& c : cas) {
        const DescriptionDocumentAide& d = descriptionDocumentAide(c.document);
        EXPECT_EQ(d.Document, c.document);
        EXPECT_EQ(d.NomDoc, c.nom);
        const QString attendue = QString(c.colonne - 1, u' ') + u"OLBRASK v9.99"_s +
                                 QString(44, u' ') + u"m.a.j. "_s + c.date;
        EXPECT_EQ(lignes(c.document).value(c.ligne - 1), attendue) << qPrintable(c.nom);
        EXPECT_EQ(F_TexteDocumentAide(c.document).count(u"m.a.j."_s), 1) << qPrintable(c.nom);
    }
}

TEST_F(DocumentsAide, LinesEndWithCrLfAndFitTheCodePageAndTheWidestLine) {
    for (D document : TousLesDocuments) {
        const QString texte = F_TexteDocumentAide(document);
        const QString nom = descriptionDocumentAide(document).NomDoc;
        // Every line end is CR LF; only the entry page lacks the last one.
        EXPECT_EQ(texte.count(u'\n'), texte.count(u"\r\n"_s)) << qPrintable(nom);
        EXPECT_EQ(texte.count(u'\r'), texte.count(u"\r\n"_s)) << qPrintable(nom);
        EXPECT_EQ(texte.endsWith(u"\r\n"_s), document != D::PageEntete) << qPrintable(nom);
        EXPECT_FALSE(texte.contains(u'\t')) << qPrintable(nom);
        // The export writes code page 1252: no character may turn into '?'.
        EXPECT_EQ(platform::decodeCp1252(platform::encodeCp1252(texte)), texte) << qPrintable(nom);
        // Listing lines shown as the disassembler writes them keep their width; the test of
        // the examples holds them to the program.
        static const QRegularExpression ligneDeListing(
            u"^ {12}([0-9]{5}  )?[0-9A-F]{4} | {40,}; "_s);
        qsizetype plusLongue = 0;
        int listingsLarges = 0;
        for (const QString& ligne : lignes(document)) {
            if (document == D::Desassembleur && ligne.size() > 113 &&
                ligneDeListing.match(ligne).hasMatch()) {
                ++listingsLarges;
                continue;
            }
            plusLongue = std::max(plusLongue, ligne.size());
        }
        EXPECT_EQ(listingsLarges, document == D::Desassembleur ? 4 : 0) << qPrintable(nom);
        if (document == D::Assembleur)
            EXPECT_EQ(plusLongue, 113);
        else
            EXPECT_LE(plusLongue, 113) << qPrintable(nom);
    }
}

TEST_F(DocumentsAide, TheEntryPageIsEighteenLinesFramedByItsCall) {
    const QString appel =
        QString(29, u' ') + u"* * * * * CHOISIR UN DES BOUTONS CI-DESSUS * * * * * "_s;
    const QStringList l = lignes(D::PageEntete);
    ASSERT_EQ(l.size(), 18);
    EXPECT_EQ(l[1], appel);
    EXPECT_EQ(l[17], appel);
    for (int vide : {1, 3, 4, 6, 10, 17})
        EXPECT_TRUE(l[vide - 1].isEmpty()) << vide;
    for (int i = 7; i <= 16; ++i) {
        if (i == 10) continue;
        const int retrait = i >= 15 ? 7 : 4;
        EXPECT_EQ(l[i - 1].left(retrait + 1).trimmed().size(), 1) << i;
        EXPECT_EQ(l[i - 1][retrait - 1], u' ') << i;
    }
    EXPECT_TRUE(l[11].startsWith(u"    1) "_s));
    EXPECT_TRUE(l[12].startsWith(u"    2) "_s));
    EXPECT_TRUE(l[13].startsWith(u"    3) "_s));
}

// A few lines of each document that must stand exactly as written, blanks included.
TEST_F(DocumentsAide, QuotedLinesStandWhole) {
    const struct {
        D document;
        QString ligne;
    } cas[] = {
        {D::Assembleur, QString(21, u' ') + u"DOCUMENTATION POUR L'ASSEMBLEUR"_s},
        {D::Assembleur, u"       B : Autres Renseignements sur le fonctionnement du  OLBRASK"_s},
        {D::Assembleur, u"       G : OPTION DE LA FENETRE ASSEMBLAGE"_s},
        {D::Assembleur, u"G : Options de la fenêtre Assemblage"_s},
        {D::Assembleur,
         u"H : Formats des Expressions Arithmétiques pris en compte pour le calcul dans les Opérandes"_s},
        {D::Assembleur, u"                   0………à ………9     (sauf pour le premier caractère)"_s},
        {D::Assembleur,
         u"             Etiquette     FCB    $F4,'A,,$FF ;on place la valeur $00 dans "_s},
        {D::Assembleur, QString(46, u' ') + u";la troisième donnée."_s},
        {D::Assembleur, u"            FCC   \"Texte\"    ; chaîne de caractère"_s},
        {D::Assembleur, u"        - [Choix de la taille de l'opérande]="_s},
        {D::Assembleur, u"        - [Répertoire pour le DéAssembleur]="_s},
        {D::Assembleur, u"    §RF112      AAA+*  ou  -AAA+*"_s},
        {D::Assembleur, u"    §RF244      AAA*BBB+CCC    ou  -AAA*BBB+CCC"_s},
        {D::Assembleur,
         u"              ORCC    #$50      ; permet de mettre les bits 6 et 4 du registre CC à 1"_s},
        {D::Assembleur,
         u"LLLLL  AAAA cccc ooooooo BBBB  EEEEEEEEEE MMMMMM OOOOOOOOOOOOOOOOOOOO ;CCCC...."_s},
        {D::Assembleur, u"----+----|"_s.repeated(11) + u"---"_s},
        {D::Desassembleur, QString(28, u' ') + u"DOCUMENTATION POUR LE DESASSEMBLEUR"_s},
        {D::Desassembleur, QString(18, u' ') + u"[OLBRASK vX.XX Desassemblage AAMMJJ_HHMM].txt"_s},
        {D::Desassembleur, u"            |E2_SProg___F95C  :   00353 01285 01299"_s},
        {D::Desassembleur,
         u"            |00040  err S0401 : Le code $CD n'est pas dans la table des Mnémoniques !"_s},
        {D::Desassembleur, u"            et    $FF0E + $0015 = $FF23     d'où le ORG  $FF23"_s},
        {D::NormeS1S9, QString(28, u' ') + u"DOCUMENTATION POUR LE TRAITEMENT S1 S9"_s},
        {D::NormeS1S9, u"          4) Ce qui donne le champ Checksum = $2A"_s},
        {D::TraitFichier, QString(27, u' ') + u"DOCUMENTATION POUR LES TRAITEMENTS SUR FICHIERS"_s},
        {D::TraitFichier,
         u"                 C    Insertion de N caractères SPACE à une position déterminé pour chaque ligne"_s},
        {D::TraitFichier,
         u"A : TRAITEMENT   A      Ajout de numéros de ligne sur 5 colonnes à gauche de chaque ligne"_s},
        {D::TraitFichier, u"    Exemple :  ½‹H_Ž~ o€Z  converti en BD8B485F8E7E006F805A"_s},
    };
    for (const auto& c : cas)
        EXPECT_TRUE(lignes(c.document).contains(c.ligne)) << qPrintable(c.ligne);
}

TEST_F(DocumentsAide, TheAssemblerDocumentationOpensOnItsContentsAndEndsOnItsLegend) {
    const QStringList l = lignes(D::Assembleur);
    EXPECT_EQ(l[2], QString(21, u' ') + u"DOCUMENTATION POUR L'ASSEMBLEUR"_s);
    // Lines 6 to 15: the contents; each heading stands in column 1, G, H and J in their
    // longer form.
    const QString titres[10] = {
        u"A : IMPERATIF : A faire avant l'utilisation du OLBRASK"_s,
        u"B : Autres Renseignements sur le fonctionnement du  OLBRASK"_s,
        u"C : Directives   FCB   et   FDB"_s,
        u"D : Directive FCC"_s,
        u"E : Directive ORG"_s,
        u"F : FICHIER OLBRASK.INI"_s,
        u"G : Options de la fenêtre Assemblage"_s,
        u"H : Formats des Expressions Arithmétiques pris en compte pour le calcul dans les Opérandes"_s,
        u"I : Divers Notations Et Autres Particularités du OLBRASK"_s,
        u"J : Exemple d'un format des lignes du programme source après assemblage"_s,
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(l[5 + i].startsWith(QString(7, u' ') + titres[i].left(3))) << i;
        const qsizetype titre = l.indexOf(titres[i]);
        ASSERT_GT(titre, 2) << qPrintable(titres[i]);
        EXPECT_TRUE(l[titre - 1].isEmpty() && l[titre - 2].isEmpty() && l[titre + 1].isEmpty());
    }
    EXPECT_EQ(l.indexOf(titres[0]), 17);
    EXPECT_EQ(l.last(), u"LLLLL = Numéro de Ligne (5 car)"_s);
}

TEST_F(DocumentsAide, HeadingsAreUnderlinedToTheirOwnLength) {
    const struct {
        D document;
        QChar trait;
        QStringList titres;
    } cas[] = {
        {D::Desassembleur,
         u'=',
         {u"A : Généralités"_s, u"B : Balises"_s, u"C : Zones non programmées"_s,
          u"D : Tableau des vecteurs d'interruptions"_s,
          u"E : Options de la fenêtre Désassemblage"_s,
          u"F : Erreurs rencontrés lors d'un Désassemblage"_s}},
        {D::NormeS1S9,
         u'=',
         {u"La structure de chaque ligne est la suivante :"_s, u"Champ TYPE (sur 2 caractères)"_s,
          u"Champ LONGUEUR (sur 2 caractères)"_s, u"Champ ADRESSE (sur 4, 6 ou 8 caractères)"_s,
          u"Champ DONNEES (de 0 à n caractères)"_s, u"Champ CHECKSUM (sur 2 caractères)"_s}},
        {D::TraitFichier,
         u'-',
         {u"D : TRAITEMENT   D      Insertion d'une Tabulation à une position déterminée"_s,
          u"I : TRAITEMENT   I      Suppression des colonnes, entre la colonne X et la colonne Y inclus"_s,
          u"Suppression des SPACES dans une seule ligne"_s}},
        {D::Desassembleur,
         u'-',
         {u"        Le format est le suivant :"_s, u"    Option D"_s,
          u"            Si la zone est à l'intérieur du listing"_s}},
    };
    for (const auto& c : cas) {
        const QStringList l = lignes(c.document);
        for (const QString& titre : c.titres) {
            const qsizetype retrait = titre.size() - titre.trimmed().size();
            EXPECT_EQ(ligneSous(l, titre),
                      QString(retrait, u' ') + QString(titre.trimmed().size(), c.trait))
                << qPrintable(titre);
        }
    }
    // The one exception: the nine "-" under the word alone.
    EXPECT_EQ(ligneSous(lignes(D::Desassembleur), u"            ATTENTION :"_s),
              u"            ---------"_s);
}

TEST_F(DocumentsAide, EveryRecordOfTheS1S9DocumentationIsValid) {
    const QString texte = F_TexteDocumentAide(D::NormeS1S9);
    static const QRegularExpression enregistrement(u"\\bS[0-9]([0-9A-F]{2})+\\b"_s);
    int nombre = 0;
    for (const auto& m : enregistrement.globalMatch(texte)) {
        const QByteArray octets = QByteArray::fromHex(m.captured().mid(2).toLatin1());
        int somme = 0;
        for (qsizetype i = 0; i + 1 < octets.size(); ++i)
            somme += static_cast<unsigned char>(octets[i]);
        EXPECT_EQ(static_cast<unsigned char>(octets[0]), octets.size() - 1)
            << qPrintable(m.captured());
        EXPECT_EQ(~somme & 0xFF, static_cast<unsigned char>(octets.back()))
            << qPrintable(m.captured());
        ++nombre;
    }
    EXPECT_EQ(nombre, 11); // six in the example file, five under "exemple :"
}

TEST_F(DocumentsAide, TheS1S9MarksStandUnderTheFieldOfTheirSection) {
    const QString exemple = u"    exemple : S1130000285F245F2212226A000424290008237C2A"_s;
    const qsizetype debut = exemple.indexOf(u"S1"_s);
    const struct {
        qsizetype decalage, longueur;
    } champs[] = {{0, 2}, {2, 2}, {4, 4}, {8, 32}, {40, 2}};
    const QStringList l = lignes(D::NormeS1S9);
    qsizetype depuis = 0;
    for (const auto& champ : champs) {
        const qsizetype i = l.indexOf(exemple, depuis);
        ASSERT_GE(i, 0);
        EXPECT_EQ(l[i + 1], QString(debut + champ.decalage, u' ') + QString(champ.longueur, u'#'));
        depuis = i + 1;
    }
}

// The name of I's result also carries its X and Y.
TEST_F(DocumentsAide, TheNineClosingBlocksDifferInTheirLetterAndIsXAndY) {
    const QString texte = F_TexteDocumentAide(D::TraitFichier);
    const QString bloc =
        u"    Le résultat du traitement est dans un autre fichier, dans le même répertoire, "
        u"avec\r\n"
        u"    le même nom mais complémenté du suffixe suivant :\r\n\r\n"
        u"            [OLBRASK vX.XX Trait-%1 AAMMJJ_HHMM%2].txt\r\n\r\n"
        u"                        avec (AA = année, MM = mois, JJ = jour, HH = heure, MM = "
        u"minute%3)\r\n"_s;
    qsizetype depuis = 0;
    for (QChar lettre : u"ABCDEFGHI"_s) {
        const bool i = lettre == u'I';
        const qsizetype trouve =
            texte.indexOf(bloc.arg(lettre).arg(i ? u" X=n Y=m"_s : QString(),
                                               i ? u", n = X, m = Y"_s : QString()),
                          depuis);
        EXPECT_GT(trouve, depuis) << lettre.toLatin1();
        depuis = trouve;
    }
    EXPECT_EQ(texte.count(u"Le résultat du traitement"_s), 9);
}

TEST_F(DocumentsAide, TheDisassemblerExampleShowsOneBannerInItsFourPlaces) {
    const QStringList l = lignes(D::Desassembleur);
    static const QRegularExpression fcc(u"FCC +\"([^\"]{32})\""_s);
    QString banniere;
    for (const QString& ligne : l)
        if (const auto m = fcc.match(ligne); m.hasMatch()) banniere = m.captured(1);
    ASSERT_EQ(banniere.size(), 32);
    const QString hexa = QString::fromLatin1(banniere.toLatin1().toHex().toUpper());
    QString joint; // the lines without their indent, end to end
    for (const QString& ligne : l)
        joint += ligne.trimmed();
    EXPECT_TRUE(joint.contains(u"FF"_s.repeated(16) + hexa + u"00"_s + u"FF"_s.repeated(15)));
    EXPECT_TRUE(joint.contains(u"FF"_s.repeated(16) + u"{_"_s + hexa.left(32)));
    EXPECT_TRUE(joint.contains(hexa.mid(32) + u"}}{-00}}"_s + u"FF"_s.repeated(15)));
    EXPECT_TRUE(joint.contains(banniere.left(16)) && joint.contains(banniere.mid(16)));
}
