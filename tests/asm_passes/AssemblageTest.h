#pragma once

#include "asm_passes/frm_Affich_Assembleur.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace olbrask::test {

// Drive C: with a settings file and a folder C:\SRC, and the assembler window loaded
// on it: a source written there is chosen in the file list and assembled from the
// launch button, as a user does.
class AssemblageTest : public ModuleTest {
protected:
    void SetUp() override;

    // Writes C:\SRC\<nom> and launches the assembly on it. Unless avecPasse3 is set,
    // the run stops where pass 2 hands its file to pass 3, with the intermediate
    // files, the lamps and the tables as pass 2 leaves them.
    void assembler(const QByteArray& source, const QString& nom = QStringLiteral("PROG.ASM"));
    bool avecPasse3 = false;
    // The lines of an output beside the source, by its tag ("Ass01", "Ass02",
    // "Assemblage", "Code-Objet").
    QStringList sortie(const QString& tag, const QString& nom = QStringLiteral("PROG")) const;
    bool sortieExiste(const QString& tag, const QString& nom = QStringLiteral("PROG")) const;
    // The names of the files in C:\SRC, hidden ones too.
    QStringList fichiersSource() const;
    // The bytes of a file of the fixtures folder.
    static QByteArray fixture(const QString& nom);
    static QStringList lignesFixture(const QString& nom);

    TempDrives drives{'C'};
    frm_Affich_Assembleur f;

private:
    bool arrete_ = false;
};

// The lines of a file's bytes, as the file layer writes them (code page 1252, CR LF).
QStringList lignesDe(const QByteArray& octets);

// Compares two texts line by line, naming the first line that differs.
::testing::AssertionResult memesLignes(const QStringList& obtenues, const QStringList& attendues);

} // namespace olbrask::test
