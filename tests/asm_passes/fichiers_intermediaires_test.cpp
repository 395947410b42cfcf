#include "AssemblageTest.h"
#include "asm_passes/FichiersIntermediaires.h"
#include "support/TailleLimitee.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString nomAss01 = u"SRC/PROG [OLBRASK v2.12 Ass01].txt"_s;
const QString nomAss02 = u"SRC/PROG [OLBRASK v2.12 Ass02].txt"_s;
const QByteArray anterieur = "an earlier run\r\n";

// An intermediate file as it stood on disk at some moment.
struct Vu {
    bool existe = false;
    QByteArray octets;
};

// Keeps, with every box, the intermediate files on disk when it was shown.
class BoitesEtFichiers : public platform::RecordingUserInterface {
public:
    explicit BoitesEtFichiers(const test::TempDrives& drives) : drives_(drives) {}
    void messageBox(const QString& texte, const QString& titre, int style) override {
        RecordingUserInterface::messageBox(texte, titre, style);
        ass01.push_back(vu(nomAss01));
        ass02.push_back(vu(nomAss02));
    }
    Vu vu(const QString& nom) const {
        return {drives_.exists('C', nom), drives_.readBytes('C', nom)};
    }
    QStringList codes() const {
        QStringList liste;
        for (const Box& b : boxes)
            liste << b.text.left(4);
        return liste;
    }

    std::vector<Vu> ass01, ass02;

private:
    const test::TempDrives& drives_;
};

class Intermediaires : public test::AssemblageTest {
protected:
    void SetUp() override {
        AssemblageTest::SetUp();
        platform::setUi(&boites);
        avecPasse3 = true;
    }
    // A case from scratch: no box yet, the files of an earlier run beside the source;
    // with enPasse3, an option F start address that stops pass 3 before its first line.
    void preparer(bool enPasse3) {
        boites.boxes.clear();
        boites.ass01.clear();
        boites.ass02.clear();
        drives.writeBytes('C', nomAss01, anterieur);
        drives.writeBytes('C', nomAss02, anterieur);
        f.chk_AvecContinuitéAdresseCodeObjet.Value = enPasse3 ? 1 : 0;
        f.txt_AdresseDébutAssemblage.Text = enPasse3 ? u"C100"_s : QString();
    }
    // The files of the source's folder, temporary files included.
    bool sansFichierTemporaire() const {
        for (const QString& nom : fichiersSource())
            if (nom.startsWith(u'.')) return false;
        return true;
    }

    BoitesEtFichiers boites{drives};
};

} // namespace

// Held in memory, they never reach the disk; those of an earlier run go.
TEST_F(Intermediaires, ACompleteAssemblyLeavesNeitherFileNorATemporaryOne) {
    preparer(false);
    assembler(fixture(u"simple.asm"_s));
    ASSERT_EQ(boites.codes(), QStringList{u"A355"_s});
    EXPECT_FALSE(sortieExiste(u"Ass01"_s));
    EXPECT_FALSE(sortieExiste(u"Ass02"_s));
    EXPECT_TRUE(sansFichierTemporaire()) << qPrintable(fichiersSource().join(u", "_s));
    EXPECT_EQ(fichiersSource().size(), 4); // the source, listing, object code, backup
}

// Every ending but a complete assembly leaves the files on disk, with the bytes the
// passes wrote, by the time its box is shown; a file its pass never began stays as an
// earlier run left it.
TEST_F(Intermediaires, EveryStopLeavesTheFilesOnDiskBeforeItsBox) {
    struct Cas {
        const char* nom;
        QByteArray source;
        bool enPasse3;
        QString code;
        std::optional<QString> ass01, ass02; // the fixture each file holds, if written
    } cas[] = {
        {"pass 1 errors", fixture(u"erreurs_passe1.asm"_s), false, u"A155"_s,
         u"erreurs_passe1.ass01"_s, std::nullopt},
        {"pass 1 stop", "; no EQU\r\n        NOP\r\n", false, u"A154"_s, QString(), std::nullopt},
        {"pass 2 errors", fixture(u"erreurs_passe2.asm"_s), false, u"A251"_s,
         u"erreurs_passe2.ass01"_s, u"erreurs_passe2.ass02"_s},
        {"pass 3 stop", fixture(u"simple.asm"_s), true, u"A353"_s, u"simple.ass01"_s,
         u"simple.ass02"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        preparer(c.enPasse3);
        assembler(c.source);
        ASSERT_EQ(boites.codes(), QStringList{c.code});
        const Vu ass01 = boites.ass01.front();
        const Vu ass02 = boites.ass02.front();
        ASSERT_TRUE(ass01.existe);
        if (c.ass01 && !c.ass01->isEmpty()) {
            EXPECT_TRUE(test::memesLignes(test::lignesDe(ass01.octets), lignesFixture(*c.ass01)));
        } else if (c.ass01) {
            EXPECT_EQ(ass01.octets, QByteArray());
        }
        ASSERT_TRUE(ass02.existe);
        if (c.ass02) {
            EXPECT_TRUE(test::memesLignes(test::lignesDe(ass02.octets), lignesFixture(*c.ass02)));
        } else {
            EXPECT_EQ(ass02.octets, anterieur);
        }
        EXPECT_TRUE(sansFichierTemporaire());
    }
}

// Ended mid-run (the end of the program), a run leaves the files its passes had
// finished, and no temporary file.
TEST_F(Intermediaires, AnEndOfTheProgramMidRunLeavesTheFilesFinishedBeforeIt) {
    struct Cas {
        int lampe; // the exception comes once it is lit
        bool ass02Ecrit;
    } cas[] = {{1, false}, {2, true}, {3, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lampe);
        preparer(false);
        bool fini = false;
        f.Redessiner = [&] {
            if (fini || !f.lampeAllumee(c.lampe)) return;
            fini = true;
            platform::endProgram();
        };
        EXPECT_PROGRAM_EXIT(assembler(fixture(u"simple.asm"_s)));
        EXPECT_TRUE(test::memesLignes(sortie(u"Ass01"_s), lignesFixture(u"simple.ass01"_s)));
        if (c.ass02Ecrit)
            EXPECT_TRUE(test::memesLignes(sortie(u"Ass02"_s), lignesFixture(u"simple.ass02"_s)));
        else
            EXPECT_EQ(drives.readBytes('C', nomAss02), anterieur);
        EXPECT_FALSE(sortieExiste(u"Assemblage"_s));
        EXPECT_TRUE(sansFichierTemporaire());
        EXPECT_TRUE(boites.boxes.empty());
    }
}

// The files are written only when the run stops: a file that cannot be written whole
// then is told with its pass's code, in its place before the stop's own box, which an
// ending with errors no longer shows (the file was not written whole).
TEST_F(Intermediaires, AFileThatCannotBeWrittenWholeIsToldWithItsPassCode) {
    struct Cas {
        const char* nom;
        QByteArray source;
        bool enPasse3;
        QStringList codes;
    } cas[] = {
        {"pass 1 errors", fixture(u"erreurs_passe1.asm"_s), false, {u"A151"_s}},
        {"pass 2 errors", fixture(u"erreurs_passe2.asm"_s), false, {u"A151"_s, u"A250"_s}},
        {"pass 3 stop", fixture(u"simple.asm"_s), true, {u"A151"_s, u"A250"_s, u"A353"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        preparer(c.enPasse3);
        std::optional<test::TailleLimitee> limite;
        f.Redessiner = [&] {
            if (!limite) limite.emplace(200);
        };
        assembler(c.source);
        limite.reset();
        f.Redessiner = nullptr;
        ASSERT_EQ(boites.codes(), c.codes);
        EXPECT_TRUE(boites.boxes.front().text.endsWith(
            u"\r\nFichier concerné : C:\\SRC\\PROG [OLBRASK v2.12 Ass01].txt"_s))
            << qPrintable(boites.boxes.front().text);
        if (c.codes.size() > 1) {
            EXPECT_TRUE(boites.boxes[1].text.startsWith(u"A250 : "_s))
                << qPrintable(boites.boxes[1].text);
        }
        for (const auto& b : boites.boxes)
            EXPECT_EQ(b.style, 16);
        EXPECT_FALSE(boites.hourglass);
        EXPECT_EQ(drives.readBytes('C', nomAss01), anterieur);
        EXPECT_EQ(drives.readBytes('C', nomAss02), anterieur);
        EXPECT_TRUE(sansFichierTemporaire());
    }
}

// The end of the program while pass 2 writes its file: the pass-1 file, finished, goes
// to disk; the pass-2 file, cut short, does not, and the earlier one stays.
TEST_F(Intermediaires, AnEndOfTheProgramKeepsOnlyTheFilesTheirPassesFinished) {
    preparer(false);
    olbrask::FichiersIntermediaires fichiers;
    using Mode = platform::TextWriter::Mode;
    ASSERT_FALSE(
        fichiers.Lect01.open(u"C:\\SRC\\PROG [OLBRASK v2.12 Ass01].txt"_s, Mode::Retenir).failed());
    fichiers.Lect01.writeLine(u"pass 1"_s);
    fichiers.Lect01.close();
    ASSERT_FALSE(
        fichiers.Lect02.open(u"C:\\SRC\\PROG [OLBRASK v2.12 Ass02].txt"_s, Mode::Retenir).failed());
    fichiers.Lect02.writeLine(u"half of pass 2"_s);
    fichiers.ecrireEnAttente();
    EXPECT_EQ(drives.readBytes('C', nomAss01), QByteArray("pass 1\r\n"));
    EXPECT_EQ(drives.readBytes('C', nomAss02), anterieur);
    EXPECT_TRUE(sansFichierTemporaire());
}
