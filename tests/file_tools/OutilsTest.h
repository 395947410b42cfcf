#pragma once

#include "file_tools/FenetreFichiers.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>

namespace olbrask::test {

// Drive C: with a settings file whose three file-utility directories are C:\TRAVAIL:
// a window loaded there shows the files written in that folder, and a file chosen
// from its list is what its jobs work on, as a user does.
class OutilsTest : public ModuleTest {
protected:
    void SetUp() override;

    // Writes C:\TRAVAIL\<nom>.
    void ecrire(const QString& nom, const QByteArray& octets) const;
    // Clicks the file in the window's list.
    void choisir(FenetreFichiers& fenetre, const QString& nom) const;
    // The bytes of the output the window's last job wrote (empty when none).
    QByteArray sortie(const FenetreFichiers& fenetre) const;
    // The names of the files in C:\TRAVAIL.
    QStringList fichiers() const;
    static QByteArray fixture(const QString& nom);

    TempDrives drives{'C'};
};

} // namespace olbrask::test
