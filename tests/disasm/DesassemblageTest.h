#pragma once

#include "asm_passes/AssemblageTest.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace olbrask::test {

// Drive C: with a settings file and a folder C:\SRC, and the disassembler window loaded
// on it: an input written there is chosen in the file list and disassembled from the
// launch button, as a user does.
class DesassemblageTest : public ModuleTest {
protected:
    void SetUp() override;

    // Writes C:\SRC\<nom>, chooses it and launches the run at the start address. With
    // arreterApresPasse1, the run stops once pass 1 has lit its lamp, and the pass-1 listing
    // stands for the result.
    void desassembler(const QByteArray& entree, const QString& adresse = QStringLiteral("0000"),
                      const QString& nom = QStringLiteral("PROG.HEX"));
    // The lines of the result of the run (stamp of the fixed clock), empty when none.
    QStringList resultat(const QString& nom = QStringLiteral("PROG")) const;
    bool resultatExiste(const QString& nom = QStringLiteral("PROG")) const;
    // The code lines of the result: those whose columns hold an instruction.
    QStringList lignesDeCode() const;
    // The bytes of a file of the fixtures folder, and its lines.
    static QByteArray fixture(const QString& nom);
    static QStringList lignesFixture(const QString& nom);

    bool arreterApresPasse1 = false;
    TempDrives drives{'C'};
    frm_Affich_Désassembleur f;

private:
    bool arrete_ = false;
    QByteArray listingPasse1_;
};

} // namespace olbrask::test
