#include "SortiesPasse3.h"
#include "asm_passes/FichiersSymboles.h"
#include "platform/FileOps.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class FichiersSymboles : public test::SortiesPasse3 {
protected:
    struct Symbole {
        QString nom, valeur, ligne;
    };

    void etiquettes(const std::vector<Symbole>& symboles) {
        ModuleCommun& m = commun();
        m.NbEtiquettes = static_cast<std::int16_t>(symboles.size());
        for (int i = 1; i <= m.NbEtiquettes; ++i) {
            m.TabEtiquettesNom[i] = symboles[i - 1].nom;
            m.TabEtiquettesAdresse[i] = symboles[i - 1].valeur;
            m.TabEtiquettesNumLigne[i] = symboles[i - 1].ligne;
        }
    }

    // The files the run holds put in place, as the end of a run that keeps them (option D).
    void garder() {
        f.Options.AvecCreatFicConstantesEtEtiquettes = true;
        S_FinFichiersSymboles(f);
    }

    QByteArray fichierEtiquettes() {
        garder();
        return drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Etiquettes].txt"_s);
    }

    // The names of the label file's records, in file order.
    QStringList nomsDuFichier() {
        QStringList noms;
        const QByteArray octets = fichierEtiquettes();
        for (qsizetype p = 0; p + 37 <= octets.size(); p += 37)
            noms << QString::fromLatin1(octets.mid(p, 20)).trimmed() + u'/' +
                        QString::fromLatin1(octets.mid(p + 30, 5));
        return noms;
    }

    static QString groupe(const QString& nom, const QString& val, const QString& ligne) {
        return nom.leftJustified(20) + u"  "_s + val.leftJustified(4) + u"  "_s +
               ligne.leftJustified(5);
    }
    static QString rangee(const QStringList& groupes) {
        QStringList quatre = groupes;
        while (quatre.size() < 4)
            quatre << QString(33, u' ');
        return u"| "_s + quatre.join(u" | "_s) + u" |"_s;
    }
    static QString soulignement() {
        return u"|_"_s + QStringList(4, QString(33, u'_')).join(u"_|_"_s) + u"_|"_s;
    }
};

} // namespace

TEST_F(FichiersSymboles, RecordsAre37CharactersAndTheBlockPrintsTheSortedFile) {
    etiquettes({{u"E"_s, u"0004"_s, u"00005"_s},
                {u"D"_s, u"0003"_s, u"00004"_s},
                {u"C"_s, u"0002"_s, u"00003"_s},
                {u"B"_s, u"0001"_s, u"00002"_s},
                {u"A"_s, u"0000"_s, u"00001"_s}});
    ASSERT_TRUE(S_EcritureFicEtiquettes(f));
    // Written in table order first.
    EXPECT_EQ(fichierEtiquettes().left(74),
              QByteArray("E                   \t  0004\t  00005\r\n"
                         "D                   \t  0003\t  00004\r\n"));
    f.SQ_ImpressTabEtiquettesEnFinDuFicAssemblé();
    EXPECT_EQ(nomsDuFichier(),
              (QStringList{u"A/00001"_s, u"B/00002"_s, u"C/00003"_s, u"D/00004"_s, u"E/00005"_s}));
    const QStringList attendues = {
        u"|"_s,
        u"|OLBRASK v2.12 "_s,
        u"|C02"_s + QString(58, u'_') + u"5 ETIQUETTE(S)"_s + QString(69, u'_'),
        rangee(QStringList(4, groupe(u"Nom"_s, u"Adr "_s, u"Ligne"_s))),
        soulignement(),
        rangee({groupe(u"A"_s, u"0000"_s, u"00001"_s), groupe(u"B"_s, u"0001"_s, u"00002"_s),
                groupe(u"C"_s, u"0002"_s, u"00003"_s), groupe(u"D"_s, u"0003"_s, u"00004"_s)}),
        rangee({groupe(u"E"_s, u"0004"_s, u"00005"_s)}),
        soulignement(),
        u"|"_s,
        u"|"_s,
    };
    EXPECT_EQ(listing(), attendues);
    EXPECT_EQ(attendues[5].size(), 145);
    // The table in memory is blanked; its count stays.
    EXPECT_EQ(commun().NbEtiquettes, 5);
    EXPECT_TRUE(commun().TabEtiquettesNom[1].isEmpty());
    EXPECT_FALSE(f.lblAffichNumEnregTriFicEtiquettes.Caption.isEmpty());
}

TEST_F(FichiersSymboles, TheSortComparesCodesAndKeepsTheOrderItsMethodGives) {
    // Capitals before small letters, accented letters after "z"; two names cut to
    // the same 20 characters come out in the order the halving-gap method leaves.
    etiquettes({{u"LONGNAME_ABCDEFGHIJK1"_s, u"0001"_s, u"00001"_s},
                {u"LONGNAME_ABCDEFGHIJK2"_s, u"0002"_s, u"00002"_s},
                {u"ABD"_s, u"0003"_s, u"00003"_s},
                {u"zz"_s, u"0004"_s, u"00004"_s}});
    ASSERT_TRUE(S_EcritureFicEtiquettes(f));
    f.SM_TriFicEtiquettes();
    EXPECT_EQ(nomsDuFichier(), (QStringList{u"ABD/00003"_s, u"LONGNAME_ABCDEFGHIJK/00002"_s,
                                            u"LONGNAME_ABCDEFGHIJK/00001"_s, u"zz/00004"_s}));

    etiquettes({{u"été"_s, u"0001"_s, u"00001"_s},
                {u"abc"_s, u"0002"_s, u"00002"_s},
                {u"zz"_s, u"0003"_s, u"00003"_s},
                {u"ABD"_s, u"0004"_s, u"00004"_s}});
    ASSERT_TRUE(S_EcritureFicEtiquettes(f));
    f.SM_TriFicEtiquettes();
    EXPECT_EQ(nomsDuFichier(), (QStringList{u"ABD/00004"_s, u"abc/00002"_s, u"zz/00003"_s,
                                            QString::fromLatin1("\xE9t\xE9/00001")}));
}

TEST_F(FichiersSymboles, AnEmptyTableAndFullRowsPrintNoPartialRow) {
    commun().NbConstantes = 0;
    ASSERT_TRUE(S_EcritureFicConstantes(f));
    f.SP_ImpressTabConstantesEnFinDuFicAssemblé();
    etiquettes({{u"W"_s, u"0001"_s, u"00001"_s},
                {u"X"_s, u"0002"_s, u"00002"_s},
                {u"Y"_s, u"0003"_s, u"00003"_s},
                {u"NAME_OF_TWENTY_CHARS"_s, u""_s, u"00004"_s}});
    ASSERT_TRUE(S_EcritureFicEtiquettes(f));
    f.SQ_ImpressTabEtiquettesEnFinDuFicAssemblé();
    const QStringList lignes = listing();
    ASSERT_EQ(lignes.size(), 17);
    EXPECT_EQ(lignes[2], u"|C01"_s + QString(58, u'_') + u"0 CONSTANTE(S)"_s + QString(69, u'_'));
    EXPECT_EQ(lignes[3], rangee(QStringList(4, groupe(u"Nom"_s, u"Val"_s, u"Ligne"_s))));
    EXPECT_EQ(lignes[4], soulignement());
    EXPECT_EQ(lignes[5], soulignement());
    EXPECT_EQ(lignes[13],
              rangee({groupe(u"NAME_OF_TWENTY_CHARS"_s, u""_s, u"00004"_s),
                      groupe(u"W"_s, u"0001"_s, u"00001"_s), groupe(u"X"_s, u"0002"_s, u"00002"_s),
                      groupe(u"Y"_s, u"0003"_s, u"00003"_s)}));
    EXPECT_EQ(lignes[14], soulignement());
    garder();
    EXPECT_TRUE(drives.exists('C', u"SRC/PROG [OLBRASK v2.12 Tab-Constantes].txt"_s));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Constantes].txt"_s),
              QByteArray());
}

TEST_F(FichiersSymboles, AnOlderFileLeavesNoStaleRecords) {
    drives.writeBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Etiquettes].txt"_s,
                      QByteArray(37 * 9, 'Z'));
    etiquettes({{u"B"_s, u"0001"_s, u"00001"_s}, {u"A"_s, u"0002"_s, u"00002"_s}});
    ASSERT_TRUE(S_EcritureFicEtiquettes(f));
    f.SM_TriFicEtiquettes();
    EXPECT_EQ(nomsDuFichier(), (QStringList{u"A/00002"_s, u"B/00001"_s}));
}

// Another run of the same source, between the writing of the labels file and its
// printing, writes its own and deletes the file of that name: the block still prints the
// labels of this run.
TEST_F(FichiersSymboles, AnotherRunOfTheSameSourceMeanwhileLeavesThisRunsFile) {
    const std::vector<Symbole> cesEtiquettes = {{u"B"_s, u"0001"_s, u"00001"_s},
                                                {u"A"_s, u"0002"_s, u"00002"_s}};
    etiquettes(cesEtiquettes);
    ASSERT_TRUE(S_EcritureFicEtiquettes(f));
    {
        frm_Affich_Assembleur autre;
        autre.ChemFicSource = f.ChemFicSource;
        etiquettes({{u"AUTRE"_s, u"0003"_s, u"00009"_s}});
        ASSERT_TRUE(S_EcritureFicEtiquettes(autre));
        platform::deleteFile(u"C:\\SRC\\PROG [OLBRASK v2.12 Tab-Etiquettes].txt"_s);
    }
    etiquettes(cesEtiquettes);
    f.SQ_ImpressTabEtiquettesEnFinDuFicAssemblé();
    const QStringList lignes = listing();
    ASSERT_EQ(lignes.size(), 9);
    EXPECT_EQ(lignes[5], rangee({groupe(u"A"_s, u"0002"_s, u"00002"_s),
                                 groupe(u"B"_s, u"0001"_s, u"00001"_s)}));
}

TEST_F(FichiersSymboles, AFileThatCannotBeOpenedShowsA052) {
    drives.makeFolder('C', u"SRC/PROG [OLBRASK v2.12 Tab-Constantes].txt"_s);
    EXPECT_FALSE(S_EcritureFicConstantes(f));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, u"A052 : Erreur d'accès au chemin/fichier\r\nErreur n°  75\r\n"_s
                              u"Peut-être revoir la longueur du chemin et du fichier."_s);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12 : Assembleur"_s);
}
