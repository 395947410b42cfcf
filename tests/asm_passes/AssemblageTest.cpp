#include "AssemblageTest.h"

#include "platform/Cp1252.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <QFile>

namespace olbrask::test {

using namespace Qt::Literals::StringLiterals;

namespace {

QString nomSortie(const QString& nom, const QString& tag) {
    return u"SRC/"_s + nom + u" [OLBRASK v2.12 "_s + tag + u"].txt"_s;
}

// Thrown where pass 2 hands its file on, to stop the run there.
struct ArretAvantPasse3 {};

} // namespace

void AssemblageTest::SetUp() {
    ModuleTest::SetUp();
    drives.makeFolder('C', u"WINDOWS"_s);
    drives.makeFolder('C', u"SRC"_s);
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    commun().RepertoireAssembleur = u"C:\\SRC"_s;
    S_EcritureFichierIni();
    f.Form_Load();
    // Pass 2 lets events run right after lighting its lamp, before pass 3 starts.
    f.Redessiner = [this] {
        if (avecPasse3 || arrete_ || !f.lampeAllumee(2) || f.lampeAllumee(3)) return;
        arrete_ = true;
        throw ArretAvantPasse3{};
    };
}

void AssemblageTest::assembler(const QByteArray& source, const QString& nom) {
    drives.writeBytes('C', u"SRC/"_s + nom, source);
    f.filChoixFichier.Refresh();
    f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(nom)));
    arrete_ = false;
    try {
        f.cmdLancementAssemblage_Click();
    } catch (const ArretAvantPasse3&) {
    }
}

QStringList AssemblageTest::sortie(const QString& tag, const QString& nom) const {
    return lignesDe(drives.readBytes('C', nomSortie(nom, tag)));
}

bool AssemblageTest::sortieExiste(const QString& tag, const QString& nom) const {
    return drives.exists('C', nomSortie(nom, tag));
}

QStringList AssemblageTest::fichiersSource() const {
    return drives.files('C', QStringLiteral("SRC"));
}

QByteArray AssemblageTest::fixture(const QString& nom) {
    QFile fichier(QStringLiteral(FIXTURES_DIR) + u'/' + nom);
    if (!fichier.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing fixture " << qPrintable(nom);
    return fichier.readAll();
}

QStringList AssemblageTest::lignesFixture(const QString& nom) {
    return lignesDe(fixture(nom));
}

QStringList lignesDe(const QByteArray& octets) {
    QStringList lignes = platform::decodeCp1252(octets).split(u"\r\n"_s);
    if (!lignes.isEmpty() && lignes.back().isEmpty()) lignes.removeLast();
    return lignes;
}

::testing::AssertionResult memesLignes(const QStringList& obtenues, const QStringList& attendues) {
    const qsizetype n = qMin(obtenues.size(), attendues.size());
    for (qsizetype i = 0; i < n; ++i)
        if (obtenues[i] != attendues[i])
            return ::testing::AssertionFailure()
                   << "line " << (i + 1) << " differs:\n  got:      [" << qPrintable(obtenues[i])
                   << "]\n  expected: [" << qPrintable(attendues[i]) << "]";
    if (obtenues.size() != attendues.size())
        return ::testing::AssertionFailure()
               << obtenues.size() << " lines instead of " << attendues.size();
    return ::testing::AssertionSuccess();
}

} // namespace olbrask::test
