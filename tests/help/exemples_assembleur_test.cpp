// The assembler documentation's examples, taken from the text the help window shows and
// assembled by the assembler itself: what the text gives as accepted assembles, what it
// gives as refused is refused with its code.
#include "LignesDocument.h"
#include "asm_passes/AssemblageTest.h"
#include "platform/Cp1252.h"
#include "shell/ModuleCommun.h"

#include <QFileInfo>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class ExemplesAssembleur : public test::AssemblageTest {
protected:
    void SetUp() override {
        AssemblageTest::SetUp();
        avecPasse3 = true;
        doc = test::lignesDocument(DocumentAide::Assembleur);
    }

    // Assembles the lines after a first EQU line in column 1, which puts the label zone
    // there, and an ORG $1000; gives the codes of the errors recorded, in order.
    QStringList codesErreurs(const QStringList& lignes, const QString& nom = u"PROG.ASM"_s) {
        QString source = u"Debut      EQU    $1000\r\n           ORG    $1000\r\n"_s;
        for (const QString& ligne : lignes)
            source += ligne + u"\r\n"_s;
        source += u"           END\r\n"_s;
        ui.boxes.clear();
        assembler(platform::encodeCp1252(source), nom);
        static const QRegularExpression code(u"([A-Z][0-9]{3,4})"_s);
        QStringList codes;
        for (int i = 1; i <= commun().NbErreurs; ++i)
            codes << code.match(commun().TabErreursMessage[i]).captured(1);
        return codes;
    }
    QString codeDerniereBoite() const {
        return ui.boxes.empty() ? QString() : lastBox().text.left(4);
    }
    QStringList listing() const { return sortie(u"Assemblage"_s); }
    QByteArray objet() const {
        return drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Code-Objet].txt"_s);
    }
    // The first listing line that holds a text.
    QString ligneAvec(const QString& texte) const {
        for (const QString& ligne : listing())
            if (ligne.contains(texte)) return ligne;
        ADD_FAILURE() << "no listing line holds " << qPrintable(texte);
        return {};
    }
    // The row of a label in the table at the end of the listing, with its address.
    bool etiquetteEn(const QString& nom, const QString& adresse) const {
        const QString cellule = u"| "_s + nom.leftJustified(22) + adresse + u"  "_s;
        for (const QString& ligne : listing())
            if (ligne.contains(cellule)) return true;
        return false;
    }
    // The code cells of that line, without blanks.
    QString octets(const QString& texte) const { return ligneAvec(texte).mid(12, 12).remove(u' '); }
    // The lines of a section, from its heading to the next heading.
    QStringList section(QChar lettre) const {
        const QString titre = QString(lettre) + u" : "_s;
        qsizetype i = 17;
        while (i < doc.size() && !doc[i].startsWith(titre))
            ++i;
        QStringList lignes;
        for (++i; i < doc.size() && doc[i].mid(1, 3) != u" : "; ++i)
            lignes << doc[i];
        return lignes;
    }
    void cocher(platform::CheckBox& option) {
        option.Value = 1;
        f.chk_Option_Click(option);
    }

    QStringList doc;
};

// "(de X à Y)" of an example, its two ends without the blanks that group the digits.
std::pair<QString, QString> bornes(const QString& exemple) {
    static const QRegularExpression plage(u"\\(de (.+) à (.+)\\)$"_s);
    const auto m = plage.match(exemple);
    return {m.captured(1).remove(u' '), m.captured(2).remove(u' ')};
}

// A value one step beyond an end, written in the end's own notation.
QString auDela(const QString& borne, int pas) {
    const QChar prefixe = borne[0];
    const int base = prefixe == u'$' ? 16 : prefixe == u'@' ? 8 : prefixe == u'%' ? 2 : 10;
    const QString chiffres = base == 10 ? borne : borne.mid(1);
    const qlonglong valeur = chiffres.toLongLong(nullptr, base) + pas;
    return (base == 10 ? QString() : QString(prefixe)) + QString::number(valeur, base).toUpper();
}

QString donnee(const QString& directive, const QString& valeur) {
    return u"            "_s + directive + u"   "_s + valeur + u"   ; borne"_s;
}

} // namespace

TEST_F(ExemplesAssembleur, EveryDataDirectiveExampleAssembles) {
    const QStringList exemples = test::lignesQui(doc, u"^ {12}(FCB|FDB|FCC)   "_s);
    ASSERT_EQ(exemples.size(), 8 + 9 + 9);
    // The names the examples use: a constant of at most $FF, a 16-bit one and a label.
    const QStringList noms = {u"Nomconst   EQU    $FF"_s, u"NomConst   EQU    $1234"_s,
                              u"AdsEtiqu   NOP"_s};
    EXPECT_EQ(codesErreurs(noms + exemples), QStringList());
    EXPECT_EQ(codeDerniereBoite(), u"A355"_s);
    EXPECT_EQ(octets(u"FCB    Nomconst"_s), u"FF"_s);
    // "les valeurs < ou = à 255 seront en mise sur 16 bits"
    EXPECT_EQ(octets(u"FDB    $F3"_s), u"00F3"_s);
    EXPECT_EQ(octets(u"FDB    'A"_s), u"0041"_s);
    // "si < ou = à $FF"
    const QString fcbConstante = test::lignesQui(exemples, u"FCB   Nomconst"_s).value(0);
    EXPECT_EQ(codesErreurs({u"Nomconst   EQU    $100"_s, fcbConstante}), QStringList{u"S0718"_s});
}

// Both ends of every range the examples give are taken; past them FCB refuses the
// value, as the heading of its examples says ("les valeurs > à 255 seront en mise en erreur").
TEST_F(ExemplesAssembleur, TheRangesTheExamplesGiveAreThoseTheAssemblerTakes) {
    QStringList admises, refusees;
    for (const QString& exemple : test::lignesQui(doc, u"^ {12}(FCB|FDB|FCC) .*\\(de "_s)) {
        const QString directive = exemple.mid(12, 3);
        const auto [basse, haute] = bornes(exemple);
        admises << donnee(directive, basse) << donnee(directive, haute);
        if (directive == u"FCB")
            refusees << donnee(directive,
                               basse.startsWith(u'-') ? auDela(basse, -1) : auDela(haute, 1));
    }
    ASSERT_EQ(admises.size(), 2 * 15);
    EXPECT_EQ(codesErreurs(admises), QStringList()) << qPrintable(admises.join(u'\n'));
    EXPECT_EQ(octets(u"FCB    %11111111 "_s), u"FF"_s);
    EXPECT_EQ(octets(u"FDB    %1111111111111111 "_s), u"FFFF"_s);
    ASSERT_EQ(refusees.size(), 5);
    EXPECT_EQ(codesErreurs(refusees), QStringList(5, u"S0718"_s))
        << qPrintable(refusees.join(u'\n'));
}

TEST_F(ExemplesAssembleur, TwoCommasSideBySidePutAZeroInTheirPlace) {
    const qsizetype i = test::rangLigneAvec(doc, u"FCB    $F4,'A,,"_s);
    EXPECT_EQ(codesErreurs({doc[i].mid(13), doc[i + 1].mid(13)}), QStringList());
    EXPECT_EQ(octets(u"FCB    $F4"_s), u"F441"
                                       u"00"
                                       u"FF"_s);
}

TEST_F(ExemplesAssembleur, TwoLabelsStandAtOneAddressWithTheDefaultLabelZone) {
    const qsizetype i = test::rangLigneAvec(doc, u"ce format :"_s);
    QStringList exemple;
    for (qsizetype j = i + 1; j <= i + 3; ++j)
        exemple << doc[j].mid(11).replace(u". . . . ."_s, u"#$01     "_s);
    EXPECT_EQ(codesErreurs(exemple), QStringList());
    EXPECT_TRUE(etiquetteEn(u"Etiquet_01"_s, u"1000"_s));
    EXPECT_TRUE(etiquetteEn(u"Etiquet_02"_s, u"1000"_s));
}

// One flag letter or a value is the operand of ANDCC and ORCC; a list of letters is refused.
TEST_F(ExemplesAssembleur, TheConditionCodeExampleAndTheFlagLettersAssemble) {
    const QStringList i = section(u'I');
    const QString exemple = test::lignesQui(i, u"^ +ORCC "_s).value(0);
    const QStringList lettres =
        doc[test::rangLigneAvec(doc, u"Les bits du registre CC du 6809 sont :"_s)]
            .section(u':', 1)
            .split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(lettres.size(), 8);
    QStringList source = {exemple};
    for (const QString& lettre : lettres)
        source << u"           ANDCC  "_s + lettre + u"        ; indicateur"_s;
    EXPECT_EQ(codesErreurs(source), QStringList());
    int masqueFI = 0;
    for (qsizetype k = 0; k < lettres.size(); ++k) {
        const QString ligne = ligneAvec(u"ANDCC  "_s + lettres[k] + u' ');
        const int masque = ligne.mid(17, 2).toInt(nullptr, 16);
        EXPECT_EQ(masque, 0x80 >> k) << qPrintable(lettres[k]);
        if (lettres[k] == u"F" || lettres[k] == u"I") masqueFI |= masque;
    }
    // "permet de mettre les bits 6 et 4 du registre CC à 1", "comme #$50 pour F et I"
    const QString code = octets(u"ORCC   "_s);
    EXPECT_EQ(code, u"1A50"_s);
    EXPECT_EQ(code.right(2).toInt(nullptr, 16), (1 << 6) | (1 << 4));
    EXPECT_EQ(masqueFI, 0x50);
    EXPECT_TRUE(exemple.contains(u"bits 6 et 4"_s));

    static const QRegularExpression codeCite(u"erreur (A[0-9]{3})"_s);
    const QString refus = codeCite.match(i.join(u' ')).captured(1);
    EXPECT_EQ(codesErreurs({u"           ORCC   I,F                  ;"_s}), QStringList{refus});
}

TEST_F(ExemplesAssembleur, EveryExpressionFormatOfSectionHAssembles) {
    QStringList source = {u"AAA        EQU    $30"_s, u"BBB        EQU    6"_s,
                          u"CCC        EQU    2"_s, u"DDD        EQU    1"_s};
    const QStringList formats = test::lignesQui(section(u'H'), u"^    §RF[0-9]{3}      "_s);
    ASSERT_EQ(formats.size(), 70);
    for (const QString& format : formats)
        for (const QString& formule : format.mid(16).split(u"  ou  "_s))
            source << u"           LDD    #"_s + formule.trimmed().leftJustified(30) + u" ;"_s;
    ASSERT_EQ(source.size(), 4 + 131);
    EXPECT_EQ(codesErreurs(source), QStringList());
    // "* = adresse courante"
    const QString ligne = ligneAvec(u"LDD    #*     "_s);
    EXPECT_EQ(ligne.mid(17, 4), ligne.mid(7, 4));
}

// The label rules of section A: what they forbid is refused with its code, the characters
// they allow make a label.
TEST_F(ExemplesAssembleur, TheLabelRulesHold) {
    const QString registres = doc[test::rangLigneAvec(doc, u"un nom de registre :"_s)];
    QStringList noms = registres.section(u" : "_s, 1).remove(u',').split(u' ', Qt::SkipEmptyParts);
    noms.removeAll(u"ou"_s);
    ASSERT_EQ(noms.size(), 11);
    QStringList refuses = {u"1ABC       NOP"_s, u"1234       NOP"_s, u"LDA        NOP"_s,
                           u"ORG        NOP"_s, u"AB-C       NOP"_s};
    for (const QString& nom : noms)
        refuses << nom.leftJustified(11) + u"NOP"_s;
    QStringList attendus = {u"A114"_s, u"A128"_s, u"S1401"_s, u"S1401"_s, u"A115"_s};
    attendus += QStringList(11, u"S1401"_s);
    EXPECT_EQ(codesErreurs(refuses), attendus);

    const QStringList speciaux = doc[test::rangLigneAvec(doc, u"et les caractères suivant"_s)]
                                     .section(u"suivant"_s, 1)
                                     .split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(speciaux.size(), 8);
    const QString nom = u"A"_s + speciaux.join(QString()) + u"9"_s;
    EXPECT_EQ(codesErreurs({nom + u" NOP                         ;"_s}), QStringList());
    EXPECT_TRUE(etiquetteEn(nom, u"1000"_s));
}

TEST_F(ExemplesAssembleur, TheDirectivesItDoesNotHandleAreRefused) {
    const QStringList directives =
        QString(doc[test::rangLigneAvec(doc, u"directives d'assemblage suivantes :"_s) + 1])
            .remove(u',')
            .split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(directives.size(), 11);
    QStringList source;
    for (const QString& directive : directives)
        source << u"           "_s + directive.leftJustified(7) + u"1                    ;"_s;
    EXPECT_EQ(codesErreurs(source), QStringList(11, u"A127"_s));
}

TEST_F(ExemplesAssembleur, TabulationsAreRefusedAndBarLinesAreLeftOut) {
    EXPECT_EQ(codesErreurs({u"\tNOP"_s}), QStringList{u"A125"_s});
    EXPECT_EQ(codesErreurs({u"| Ancien tableau, colonne    Val   Ligne |"_s, u"           NOP"_s}),
              QStringList());
    for (const QString& ligne : listing())
        EXPECT_FALSE(ligne.contains(u"Ancien tableau"_s));
}

TEST_F(ExemplesAssembleur, FccTakesItsTwoDelimitersAndTenDataAtMost) {
    const QChar guillemet = doc[test::rangLigneAvec(doc, u"    Valeur Hexa $22"_s)].trimmed()[0];
    const QChar barre = doc[test::rangLigneAvec(doc, u"    Valeur Hexa $7C"_s)].trimmed()[0];
    EXPECT_EQ(
        codesErreurs({u"           FCC    "_s + guillemet + u"AB"_s + guillemet + u"       ;"_s,
                      u"           FCC    "_s + barre + u"CD"_s + barre + u"       ;"_s,
                      u"           FCC    1,2,3,4,5,6,7,8,9,10  ;"_s}),
        QStringList());
    EXPECT_EQ(octets(u"FCC    \"AB\""_s), u"4142"_s);
    EXPECT_EQ(octets(u"FCC    |CD|"_s), u"4344"_s);
    EXPECT_EQ(codesErreurs({u"           FCC    1,2,3,4,5,6,7,8,9,10,11 ;"_s}),
              QStringList{u"A222"_s});
    EXPECT_EQ(codesErreurs({u"           FCC    \"AB\""_s}), QStringList{u"A129"_s});
}

// Section E: with option F the gaps are filled, an ORG at the next free address gets the
// quoted text and one below it A314; without it every ORG opens its own block.
TEST_F(ExemplesAssembleur, OrgLinesBehaveAsSectionESaysWithAndWithoutOptionF) {
    const QStringList e = section(u'E');
    static const QRegularExpression codeCite(u"erreur \\((A[0-9]{3})\\)"_s);
    QStringList codesCites;
    for (const auto& m : codeCite.globalMatch(e.join(u' ')))
        codesCites << m.captured(1);
    ASSERT_EQ(codesCites, (QStringList{u"A353"_s, u"A314"_s}));
    const QString inutile =
        doc[test::rangLigneAvec(doc, u"Cette ligne ORG est inutile !"_s)].trimmed().remove(u'"');
    const QString entete = doc[test::rangLigneAvec(doc, u"\"Code Objet"_s)].section(u'"', 1, 1);
    ASSERT_TRUE(entete.startsWith(u"Code Objet"_s)) << qPrintable(entete);
    const QStringList source = {u"           NOP                         ;"_s,
                                u"           ORG    $1001                ; suite"_s,
                                u"           NOP                         ;"_s,
                                u"           ORG    $1004                ;"_s,
                                u"           NOP                         ;"_s,
                                u"           ORG    $1000                ;"_s,
                                u"           NOP                         ;"_s};

    EXPECT_EQ(codesErreurs(source), QStringList());
    for (const QString& adresse : {u"1000"_s, u"1001"_s, u"1004"_s})
        EXPECT_TRUE(
            objet().contains(platform::encodeCp1252(QString(entete).replace(u"xxxx"_s, adresse))))
            << qPrintable(adresse);
    EXPECT_FALSE(objet().contains("FF"));
    EXPECT_EQ(objet().count("Code Objet"), 4);
    EXPECT_TRUE(ligneAvec(u"ORG    $1001"_s).endsWith(u"; suite"_s));

    cocher(f.chk_AvecContinuitéAdresseCodeObjet);
    EXPECT_EQ(codesErreurs(source), QStringList{codesCites[1]});
    EXPECT_TRUE(ligneAvec(u"ORG    $1001"_s).endsWith(u"; suite "_s + inutile));
    EXPECT_TRUE(objet().startsWith("1212FFFF12")) << objet().constData();

    // The start field of option F: a first ORG above it is preceded by $FF, below it stops.
    const QStringList debut = {u"           NOP                         ;"_s};
    f.txt_AdresseDébutAssemblage.Text = u"0FF0"_s;
    EXPECT_EQ(codesErreurs(debut), QStringList());
    EXPECT_EQ(objet(), QByteArray(32, 'F') + "12");
    f.txt_AdresseDébutAssemblage.Text = u"1010"_s;
    codesErreurs(debut);
    EXPECT_EQ(codeDerniereBoite(), codesCites[0]);
}

TEST_F(ExemplesAssembleur, TheSettingsFileHoldsTheKeysSectionFLists) {
    QStringList cles, valeurs;
    for (const QString& ligne : test::lignesQui(section(u'F'), u"^        - \\["_s)) {
        const qsizetype egal = ligne.indexOf(u'=');
        cles << ligne.mid(10, egal - 9);
        valeurs << ligne.mid(egal + 1);
    }
    ASSERT_EQ(cles.size(), 11);
    const QStringList fichier = test::lignesDe(drives.readBytes('C', u"WINDOWS/OLBRASK.ini"_s));
    ASSERT_EQ(fichier.size(), 11);
    for (qsizetype i = 0; i < 11; ++i)
        EXPECT_TRUE(fichier[i].startsWith(cles[i])) << qPrintable(fichier[i]);
    EXPECT_EQ(fichier[0], cles[0] + valeurs[0]);
}

TEST_F(ExemplesAssembleur, OptionHWritesThePcrNoteInTheFormTheTextGives) {
    const QString forme = doc[test::rangLigneAvec(doc, u"{{Val Opérande = xxxx"_s)].trimmed();
    const QRegularExpression note(QRegularExpression::escape(forme)
                                      .replace(u"xxxx"_s, u"-?[0-9]+"_s)
                                      .replace(u"\\$yyyy"_s, u"\\$[0-9A-F]{2,4}"_s));
    const QString exemple =
        doc[test::rangLigneAvec(doc, u"exemple : {{"_s)].section(u"exemple : "_s, 1);
    // At $2000 the four bytes of LEAX end at $2004: $0FD9 lies 4139 bytes before.
    const QStringList source = {u"           ORG    $2000                ;"_s,
                                u"           LEAX   $0FD9,PCR            ; loin"_s};
    EXPECT_EQ(codesErreurs(source), QStringList());
    EXPECT_FALSE(ligneAvec(u"LEAX"_s).contains(u"{{"_s));
    cocher(f.chk_AvecAjoutValDuPCRDansCommentaires);
    EXPECT_EQ(codesErreurs(source), QStringList());
    const QString ligne = ligneAvec(u"LEAX"_s);
    EXPECT_TRUE(note.match(ligne).hasMatch()) << qPrintable(ligne);
    EXPECT_TRUE(ligne.endsWith(exemple)) << qPrintable(ligne);
}

TEST_F(ExemplesAssembleur, TheBackupCopyIsNamedAsSectionBSays) {
    const QString suffixe =
        doc[test::rangLigneAvec(doc, u"Version-du-"_s)].section(u"suffixe  "_s, 1).trimmed();
    const auto sauvegarde = [&](const QString& nom, const QString& extension) {
        const QString date = QFileInfo(drives.host('C', u"SRC/"_s + nom))
                                 .lastModified()
                                 .toString(u"dd-MM-yyyy HH-mm-ss"_s);
        QString attendu = QString(suffixe)
                              .replace(u"vX.XX"_s, u"v2.12"_s)
                              .replace(u"JJ-MM-AAAA HH-MM-SS"_s, date)
                              .replace(u"ext"_s, extension);
        return nom.section(u'.', 0, 0) + u' ' + attendu;
    };
    EXPECT_EQ(codesErreurs({u"           NOP"_s}, u"PROG.ASM"_s), QStringList());
    EXPECT_TRUE(fichiersSource().contains(sauvegarde(u"PROG.ASM"_s, u"ASM"_s)))
        << qPrintable(fichiersSource().join(u'\n'));
    // "txt quand il n'en a pas"
    EXPECT_EQ(codesErreurs({u"           NOP"_s}, u"SOURCE"_s), QStringList());
    EXPECT_TRUE(fichiersSource().contains(sauvegarde(u"SOURCE"_s, u"txt"_s)))
        << qPrintable(fichiersSource().join(u'\n'));
}

// Section J: each field of an assembled line starts in the column of its letters.
TEST_F(ExemplesAssembleur, AnAssembledLineHasTheColumnsOfTheModelLine) {
    const QString modele = doc[test::rangLigneAvec(doc, u"LLLLL  AAAA cccc"_s)];
    QList<qsizetype> debuts;
    for (qsizetype i = 0; i < modele.size(); ++i)
        if (modele[i] != u' ' && (i == 0 || modele[i - 1] == u' ')) debuts << i;
    ASSERT_EQ(debuts, (QList<qsizetype>{0, 7, 12, 17, 25, 31, 42, 49, 70}));
    EXPECT_EQ(codesErreurs({u"Boucle     BRA    Boucle               ; retour"_s}), QStringList());
    const QString ligne = ligneAvec(u"BRA    Boucle"_s);
    for (qsizetype debut : debuts)
        EXPECT_TRUE(ligne[debut] != u' ' && (debut == 0 || ligne[debut - 1] == u' '))
            << debut << ' ' << qPrintable(ligne);
}
