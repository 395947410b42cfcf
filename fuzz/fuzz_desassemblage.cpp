// Gives any bytes to the disassembler as its input file, at a start address and with
// options taken from the first two bytes, and runs the launch button. It stops on a
// crash, a sanitizer report, a hang, or a broken outcome: the run must end with one of
// its messages, write nothing but its result beside the input, and leave a listing
// whose every line is a numbered line of the listing's columns or a "|" line.

#include "DisquesFuzz.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "platform/FileLists.h"
#include "platform/ProgramExit.h"
#include "platform/UserInterface.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

void exiger(bool condition) {
    if (!condition) std::abort();
}

using fuzz::cheminHote;

// The messages a run may end with: the checks before pass 1, the closing messages, the
// fatal stops in a tag, and the full error table.
bool messageDeFin(const QString& texte) {
    static const QStringList debuts{
        u"D051"_s,      u"D052"_s,      u"D053"_s,      u"{D015"_s,     u"D054"_s, u"D056"_s,
        u"D057"_s,      u"D058"_s,      u"D059"_s,      u"D062"_s,      u"D063"_s, u"D064"_s,
        u"|err D006"_s, u"|err D007"_s, u"|err D008"_s, u"err F4001"_s, u"S9901"_s};
    for (const QString& debut : debuts)
        if (texte.startsWith(debut)) return true;
    return false;
}

void verifierListing() {
    const QStringList resultats = QDir(cheminHote(u"SRC"_s)).entryList({u"PROG *"_s}, QDir::Files);
    exiger(resultats.size() <= 1);
    // Nothing else beside the input, nothing at the drive's root.
    exiger(QDir(cheminHote(u"SRC"_s)).entryList(QDir::Files).size() == resultats.size() + 1);
    exiger(QDir(cheminHote(QString())).entryList(QDir::Files).isEmpty());
    if (resultats.isEmpty()) return;
    QFile fichier(cheminHote(u"SRC/"_s) + resultats.first());
    exiger(fichier.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = fichier.readAll().split('\n');
    for (const QByteArray& brute : lignes) {
        const QByteArray ligne = brute.endsWith('\r') ? brute.chopped(1) : brute;
        if (ligne.isEmpty() || ligne.startsWith('|')) continue;
        exiger(ligne.size() >= 31);
        for (int i = 0; i < 5; ++i)
            exiger(ligne[i] >= '0' && ligne[i] <= '9');
    }
    fichier.close();
    QFile::remove(fichier.fileName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static platform::RecordingUserInterface silence;
    platform::setUi(&silence);
    silence.boxes.clear();
    fuzz::preparerDisques();
    S_EcritureFichierIni();
    {
        QFile entree(cheminHote(u"SRC/PROG.HEX"_s));
        exiger(entree.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entree.write(reinterpret_cast<const char*>(data + 2), static_cast<qint64>(size - 2));
    }

    frm_Affich_Désassembleur f;
    try {
        f.Form_Load();
        f.filChoixFichier.click(0);
        // A start address near the end of memory as often as elsewhere.
        f.txt_SaisieAdresseImplantation.Text = F_ValeurEnHexa4((data[0] << 8 | data[0]) & 0xFFFF);
        const auto options = f.optionsAaD();
        for (std::size_t i = 0; i < options.size(); ++i)
            options[i]->Value = (data[1] >> i) & 1;
        f.cmdLancementDésassemblage_Click();
    } catch (const platform::ProgramExit&) {
        exiger(!silence.boxes.empty() && silence.boxes.back().text.startsWith(u"S9901"_s));
    }
    exiger(!silence.boxes.empty() && messageDeFin(silence.boxes.back().text));
    exiger(!f.DesassemblageEnCours);
    verifierListing();
    return 0;
}
