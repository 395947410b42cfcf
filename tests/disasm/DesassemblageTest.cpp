/*
 * Runs the disassembler on an input text and gives its result back as lines, for the test classes
 * derived from this one. SetUp prepares drive, settings and form, and hooks the form's redraw so
 * that a run can be cut short after pass 1. resultat() then hides whether the lines come from the
 * result file or from the listing kept by the hook.
 */
#include "DesassemblageTest.h"

#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <QFile>

namespace olbrask::test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Thrown where pass 1 has lit its lamp, to stop the run there.
struct ArretApresPasse1 {};

QString nomResultat(const QString& nom) {
    return u"SRC/"_s + nom + u" [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s;
}

} // namespace

void DesassemblageTest::SetUp() {
    ModuleTest::SetUp();
    drives.makeFolder('C', u"WINDOWS"_s);
    drives.makeFolder('C', u"SRC"_s);
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    commun().RepertoireDesassembleur = u"C:\\SRC"_s;
    S_EcritureFichierIni();
    f.Form_Load();
    f.Redessiner = [this] {
        // Lamp 2 lit and lamp 3 dark mark the end of pass 1. Testing arrete_ keeps a later redraw
        // of the same run from throwing again.
        if (!arreterApresPasse1 || arrete_ || !f.lampeAllumee(2) || f.lampeAllumee(3)) return;
        arrete_ = true;
        listingPasse1_ = f.NumFicPasse1->octets().toByteArray();
        throw ArretApresPasse1{};
    };
}

void DesassemblageTest::desassembler(const QByteArray& entree, const QString& adresse,
                                     const QString& nom) {
    drives.writeBytes('C', u"SRC/"_s + nom, entree);
    f.filChoixFichier.Refresh();
    f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(nom)));
    f.txt_SaisieAdresseImplantation.Text = adresse;
    // The clock is fixed, so an earlier run on the same name left a file of the same name, which
    // could be taken for this run's result.
    QFile::remove(drives.host('C', nomResultat(nom.left(nom.lastIndexOf(u'.')))));
    arrete_ = false;
    // The lamps of an earlier run stopped after pass 1 would stop this one at once.
    f.eteindreLampes();
    try {
        f.cmdLancementDésassemblage_Click();
    } catch (const ArretApresPasse1&) {
    }
}

QStringList DesassemblageTest::resultat(const QString& nom) const {
    if (arrete_) return lignesDe(listingPasse1_);
    return lignesDe(drives.readBytes('C', nomResultat(nom)));
}

bool DesassemblageTest::resultatExiste(const QString& nom) const {
    return drives.exists('C', nomResultat(nom));
}

QStringList DesassemblageTest::lignesDeCode() const {
    QStringList code;
    // A code line is longer than 60 characters, does not start with a bar and has at least two
    // characters left in columns 12 to 15 once trimmed.
    for (const QString& ligne : resultat())
        if (ligne.size() > 60 && !ligne.startsWith(u'|') && ligne.mid(12, 4).trimmed().size() >= 2)
            code << ligne;
    return code;
}

QByteArray DesassemblageTest::fixture(const QString& nom) {
    QFile fichier(QStringLiteral(FIXTURES_DESASSEMBLEUR) + u'/' + nom);
    // ADD_FAILURE marks the test as failed without stopping it, and the caller then gets an empty
    // array.
    if (!fichier.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing fixture " << qPrintable(nom);
    return fichier.readAll();
}

QStringList DesassemblageTest::lignesFixture(const QString& nom) {
    return lignesDe(fixture(nom));
}

} // namespace olbrask::test
