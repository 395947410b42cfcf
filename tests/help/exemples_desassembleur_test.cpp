// The disassembler documentation's examples, taken from the text the help window shows:
// their inputs are disassembled and the listing lines the text shows are compared with
// the lines the disassembler writes. Where the text draws a listing with narrower
// columns, the fields are compared without the blanks between them.
#include "LignesDocument.h"
#include "disasm/DesassemblageTest.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class ExemplesDesassembleur : public test::DesassemblageTest {
protected:
    void SetUp() override {
        DesassemblageTest::SetUp();
        doc = test::lignesDocument(DocumentAide::Desassembleur);
    }

    QStringList listingDe(const QByteArray& entree, const QString& adresse) {
        desassembler(entree, adresse);
        return resultat();
    }
    void cocher(platform::CheckBox& option) {
        option.Value = 1;
        f.chk_Option_Click(option);
    }
    // The lines of the documentation from the one after a heading's underline to the
    // next empty line.
    QStringList blocSous(const QString& titre) const {
        QStringList bloc;
        for (qsizetype i = test::rangLigneAvec(doc, titre) + 2; i < doc.size() && !doc[i].isEmpty();
             ++i)
            bloc << doc[i];
        return bloc;
    }

    QStringList doc;
};

// A listing line without its line number.
QString sansNumero(const QString& ligne) {
    return ligne.mid(5);
}

// A frame line's text, without its closing "#" and the blanks before it.
QString texteCadre(const QString& ligne) {
    QString texte = ligne.trimmed();
    if (texte.endsWith(u'#') && !texte.startsWith(u";##")) texte.chop(1);
    return texte.trimmed();
}

// The text a line of the listing holds where a line of the documentation is drawn with
// narrower columns: the address and code cells, then the fields from the label on.
QString champsListing(const QString& ligne) {
    return (ligne.mid(7, 17).simplified() + u" | "_s + ligne.mid(31).simplified()).trimmed();
}
QString champsDocument(const QString& ligne) {
    return (ligne.mid(12, 16).simplified() + u" | "_s + ligne.mid(28).simplified()).trimmed();
}

// The form of a line of the end tables: every hexadecimal digit stands for any.
QString forme(const QString& ligne) {
    static const QRegularExpression chiffre(u"[0-9A-F]"_s);
    return QString(ligne).replace(chiffre, u"#"_s);
}

bool contientLigne(const QStringList& lignes, const QString& texte,
                   QString (*vue)(const QString&)) {
    for (const QString& ligne : lignes)
        if (vue(ligne) == texte) return true;
    return false;
}

} // namespace

TEST_F(ExemplesDesassembleur, TheResultIsNamedAndItsLabelsAreFormedAsSectionASays) {
    const QString suffixe = doc[test::rangLigneAvec(doc, u"[OLBRASK vX.XX "_s)].trimmed();
    desassembler("12", u"1000"_s);
    EXPECT_TRUE(
        drives.exists('C', u"SRC/PROG "_s + QString(suffixe)
                                                .replace(u"vX.XX"_s, u"v2.12"_s)
                                                .replace(u"AAMMJJ_HHMM"_s, u"261219_1830"_s)));

    // Each prefix of the table, by the instruction at 1000 that reaches 1003.
    const struct {
        QString instruction;
        QByteArray octets;
    } menant[] = {{u"les branchements"_s, "200112"},
                  {u"BSR"_s, "8D0112"},
                  {u"LBSR"_s, "170000"},
                  {u"JSR"_s, "BD1003"},
                  {u"JMP"_s, "7E1003"}};
    const qsizetype table = test::rangLigneAvec(doc, u"E0_Branch__xxxx"_s);
    const QString prefixes = doc.mid(table, 3).join(u' ');
    for (const auto& m : menant) {
        static const QRegularExpression paire(
            u"(E[0-9]_[A-Za-z_]+)xxxx  pour ([A-Za-z ]+?)(?:  |$)"_s);
        QString prefixe;
        for (const auto& p : paire.globalMatch(prefixes))
            if (p.captured(2) == m.instruction) prefixe = p.captured(1);
        ASSERT_EQ(prefixe.size(), 11) << qPrintable(m.instruction);
        const QStringList l = listingDe(m.octets + "39", u"1000"_s);
        EXPECT_TRUE(contientLigne(l, prefixe + u"1003"_s, [](const QString& ligne) {
            return ligne.mid(31, 20).trimmed();
        })) << qPrintable(prefixe);
    }
}

TEST_F(ExemplesDesassembleur, TheTaggedBannerGivesTheResultLinesOfSectionB) {
    const qsizetype balises = test::rangLigneAvec(doc, u"{_2A"_s);
    const QByteArray tags = (doc[balises].trimmed() + doc[balises + 1].trimmed()).toLatin1();
    // A NOP, then 2 + 16 $FF: six blocks of three before the banner at FF80.
    const QStringList l = listingDe("12FFFF" + tags + "39", u"FF6D"_s);
    const QStringList resultat = blocSous(u"Résultat du désassemblage"_s);
    ASSERT_EQ(resultat.size(), 3);
    for (const QString& ligne : resultat)
        EXPECT_TRUE(contientLigne(l, sansNumero(ligne.mid(12)), sansNumero)) << qPrintable(ligne);
}

TEST_F(ExemplesDesassembleur, TheUnprogrammedZonesGiveTheFramesOfSectionC) {
    QStringList l = listingDe(QByteArray(2 * 2048, 'F') + "12", u"8000"_s);
    const QStringList debut = l;
    // LDA #$40 at FF0C, then 21 $FF.
    l += listingDe("8640" + QByteArray(2 * 21, 'F') + "12", u"FF0C"_s);

    const QStringList cadres = test::lignesQui(doc, u"^ {16};# "_s);
    ASSERT_EQ(cadres.size(), 4);
    for (const QString& cadre : cadres)
        EXPECT_TRUE(contientLigne(l, texteCadre(cadre), [](const QString& ligne) {
            return texteCadre(sansNumero(ligne));
        })) << qPrintable(cadre);

    const qsizetype equ = test::rangLigneAvec(doc, u"Adr_Déb_Prog  EQU"_s);
    const QString ligneEQU = doc[equ].simplified() + u' ' + doc[equ + 1].trimmed().mid(2);
    EXPECT_TRUE(contientLigne(debut, ligneEQU, [](const QString& ligne) {
        return sansNumero(ligne).simplified();
    })) << qPrintable(ligneEQU);
    for (const QString& org : {doc[equ + 2], doc[test::rangLigneAvec(doc, u"ORG    $FF23"_s)]})
        EXPECT_TRUE(contientLigne(l, org.simplified(), [](const QString& ligne) {
            return sansNumero(ligne).simplified();
        })) << qPrintable(org);
}

TEST_F(ExemplesDesassembleur, TheTopOfMemoryGivesTheLinesOfSectionD) {
    const QStringList d = blocSous(u"un tableau comme celui-ci est imprimé :"_s);
    const QStringList lignesDeCode = test::lignesQui(d, u"^ {12}[0-9A-F]{4} "_s);
    ASSERT_EQ(lignesDeCode.size(), 2 + 8);
    // JMP FFEA at CB2A, so that both ends of the JMP at FFEA are labels; $FF blocks between.
    QByteArray entree = "7EFFEA12" + QByteArray(2 * (0xFFEA - 0xCB2E), 'F') + "7ECB2A7D7FE0";
    for (const QString& ligne : lignesDeCode.mid(2))
        entree += ligne.section(u'$', 1, 1).left(4).toLatin1();
    const QStringList l = listingDe(entree, u"CB2A"_s);
    for (const QString& ligne : lignesDeCode)
        EXPECT_TRUE(contientLigne(l, champsDocument(ligne), champsListing)) << qPrintable(ligne);
    const QString conseil = doc[test::rangLigneAvec(doc, u"on pourrait mettre"_s)].trimmed();
    EXPECT_TRUE(contientLigne(l, conseil, [](const QString& ligne) {
        return sansNumero(ligne).trimmed();
    })) << qPrintable(conseil);
}

TEST_F(ExemplesDesassembleur, TheRegisterCommentsAreThoseOfSectionE) {
    // LDD #$20F0, LDA #$0A; LDA #$EF, TFR A,DP, CLRA, TFR A,DP; LDA #$4F, LDB #$10, MUL.
    const QStringList l = listingDe("CC20F0860A86EF1F8B4F1F8B864FC6103D", u"1000"_s);
    const auto commentaire = [&](const QString& mnemonique, int rang) {
        int vus = 0;
        for (const QString& ligne : l)
            if (ligne.mid(52, 6).trimmed() == mnemonique && ++vus == rang) return ligne.mid(100);
        return QString();
    };
    const QString exemple1 = doc[test::rangLigneAvec(doc, u"exemples 1"_s) + 2].trimmed();
    EXPECT_EQ(commentaire(u"LDA"_s, 1), u";  "_s + exemple1);
    const QString tfr = doc[test::rangLigneAvec(doc, u"TFR  A,DP   ;"_s)];
    EXPECT_EQ(commentaire(u"TFR"_s, 2), tfr.mid(tfr.indexOf(u';')));
    const QString mul = doc[test::rangLigneAvec(doc, u"MUL         ;"_s)];
    EXPECT_EQ(commentaire(u"MUL"_s, 1), mul.mid(mul.indexOf(u';')));
}

TEST_F(ExemplesDesassembleur, TheBranchTablesHaveTheTitlesAndRowsOfOptionB) {
    // 23 targets, the last three reached from two, three and one lines.
    const QByteArray entree = QByteArray("2000").repeated(20) + // BRA to the next line, 20 times
                              "8D00" +                          // 1028: BSR 102A
                              "170006" +                        // 102A: LBSR 1033
                              "20F9" +                          // 102D: BRA 1028
                              "20022000" +                      // 102F, 1031: BRA 1033
                              "12" +                            // 1033: NOP
                              "7E1000" +                        // 1034: JMP 1000
                              "39";
    cocher(f.chk_AvecTableauEnFinDeListing);
    const QStringList l = listingDe(entree, u"1000"_s);
    const QStringList b = blocSous(u"La première donne toutes les adresses"_s);
    const QStringList noms = blocSous(u"La seconde donne, pour chaque étiquette"_s);
    ASSERT_EQ(b.size(), 4);
    ASSERT_EQ(noms.size(), 7);
    for (const QString& titre : {b[0], noms[0], noms[1], noms[2]})
        EXPECT_TRUE(l.contains(titre.mid(12))) << qPrintable(titre);
    for (const QString& rang : b.mid(1) + noms.mid(3))
        EXPECT_TRUE(contientLigne(l, forme(rang.mid(12)), forme)) << qPrintable(rang);
}

TEST_F(ExemplesDesassembleur, TheErrorTableHasTheTitleAndRowsOfOptionC) {
    cocher(f.chk_AvecImpEnsembleErreurFinListing);
    const QStringList l = listingDe(QByteArray("02").repeated(76) + "CD", u"1000"_s);
    const QStringList table = test::lignesQui(doc, u"^ {12}\\|(_|  N°|Ligne|       \\|)"_s);
    ASSERT_EQ(table.size(), 4);
    for (const QString& ligne : table)
        EXPECT_TRUE(l.contains(ligne.mid(12))) << qPrintable(ligne);
    const QStringList rangs = test::lignesQui(doc, u"^ {12}\\|[0-9]{5}  err "_s);
    ASSERT_EQ(rangs.size(), 2);
    for (const QString& rang : rangs)
        EXPECT_TRUE(contientLigne(l, rang.mid(18), [](const QString& ligne) {
            return ligne.mid(6);
        })) << qPrintable(rang);
}

// Section F: the object code, put where the example's source put it with the direct page
// at EF and the routines at F283 and F2EF, gives the listing the section shows.
TEST_F(ExemplesDesassembleur, TheObjectCodeOfSectionFGivesItsListing) {
    static const QRegularExpression code(u"[0-9A-F]{66}"_s);
    const QByteArray objet = code.match(doc.join(u'\n')).captured().toLatin1();
    ASSERT_EQ(objet.size(), 66);
    // LDA #$EF, TFR A,DP at F27F; at F283 a BRA to F2CE; NOP up to the object code.
    const QByteArray entree = "86EF1F8B2049" + QByteArray("12").repeated(73) + objet + "39";
    const QStringList l = listingDe(entree, u"F27F"_s);
    const qsizetype debut = test::rangLigneAvec(doc, u"Listing suite au désassemblage"_s) + 3;
    static const QRegularExpression dessin(u"\\s+(<-+#+|#+|\\|)\\s*$"_s);
    int comparees = 0;
    for (qsizetype i = debut; i < doc.size() && !doc[i].isEmpty(); ++i) {
        if (doc[i].mid(19, 4).trimmed().isEmpty()) continue;
        const QString attendue = QString(doc[i].mid(17)).remove(dessin);
        EXPECT_TRUE(contientLigne(l, attendue, [](const QString& ligne) {
            QString code = ligne.left(99).mid(5);
            while (code.endsWith(u' '))
                code.chop(1);
            return code;
        })) << qPrintable(doc[i]);
        ++comparees;
    }
    EXPECT_EQ(comparees, 16);
}
