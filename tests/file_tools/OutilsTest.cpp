/*
 * Lays out a drive C: and its settings file for the file-tool tests, and plays the user's part for
 * them: write a file, click it in a window's list, read back what the job produced. SetUp has to
 * run before a window loads, since it creates the folders and then saves the working directories.
 */
#include "OutilsTest.h"

#include "platform/DriveMap.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <QDir>
#include <QFile>

namespace olbrask::test {

using namespace Qt::Literals::StringLiterals;

void OutilsTest::SetUp() {
    ModuleTest::SetUp();
    drives.makeFolder('C', u"WINDOWS"_s);
    drives.makeFolder('C', u"TRAVAIL"_s);
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    ModuleCommun& m = commun();
    m.RepertoireTraitFichiers = m.RepertoireS1S9 = m.RepertoireVisuHexa = u"C:\\TRAVAIL"_s;
    S_EcritureFichierIni();
}

void OutilsTest::ecrire(const QString& nom, const QByteArray& octets) const {
    drives.writeBytes('C', u"TRAVAIL/"_s + nom, octets);
}

void OutilsTest::choisir(FenetreFichiers& fenetre, const QString& nom) const {
    // The list is reread first, or a file written after the window loaded would be missing from
    // it.
    fenetre.filChoixFichier.Refresh();
    const qsizetype rang = fenetre.filChoixFichier.List().indexOf(nom);
    // A failed ASSERT leaves this helper, not the calling test, which goes on with its earlier
    // choice.
    ASSERT_GE(rang, 0) << qPrintable(nom);
    fenetre.filChoixFichier.click(static_cast<int>(rang));
}

QByteArray OutilsTest::sortie(const FenetreFichiers& fenetre) const {
    // No output path and an output that cannot be opened both give empty bytes, like a job that
    // wrote an empty file.
    if (fenetre.CheminSortie.isEmpty()) return {};
    QFile fichier(platform::drives().resolve(fenetre.CheminSortie).host);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    return fichier.readAll();
}

QStringList OutilsTest::fichiers() const {
    return QDir(drives.host('C', u"TRAVAIL"_s)).entryList(QDir::Files, QDir::Name);
}

QByteArray OutilsTest::fixture(const QString& nom) {
    QFile fichier(QStringLiteral(FIXTURES_DIR "/") + nom);
    if (!fichier.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << qPrintable(nom);
    return fichier.readAll();
}

} // namespace olbrask::test
