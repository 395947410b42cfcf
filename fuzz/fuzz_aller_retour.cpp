// Gives any bytes to the disassembler as a program at a start address taken from the
// first byte, gives its listing to the assembler (label zone 20, operand zone 70), and
// stops unless the object code holds exactly the program's bytes at their addresses,
// the $FF the listing frames standing as gaps. The programs stay clear of the ends of
// memory, where the assembler does not wrap short offsets.

#include "DisquesFuzz.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "disasm/frm_Affich_Desassembleur.h"
#include "platform/Cp1252.h"
#include "platform/ProgramExit.h"
#include "platform/UserInterface.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "support/ImageCodeObjet.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::size_t OctetsAuPlus = 1200;

void exiger(bool condition) {
    if (!condition) std::abort();
}

using fuzz::cheminHote;

// Drive C emptied of the last input's files; both tools work in C:\SRC.
void preparerDisques() {
    for (const QString& nom : QDir(cheminHote(u"SRC"_s)).entryList(QDir::Files))
        QFile::remove(cheminHote(u"SRC/"_s) + nom);
    fuzz::preparerDisques();
    ModuleCommun& m = commun();
    m.RepertoireAssembleur = u"C:\\SRC"_s;
    m.TailleEtiquette = u"20"_s;
    m.TailleOperande = u"70"_s;
    S_EcritureFichierIni();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > OctetsAuPlus + 1) return 0;
    static platform::RecordingUserInterface silence;
    platform::setUi(&silence);
    preparerDisques();
    // Any page, the top of memory and its vectors included.
    const int debut = std::min(data[0] * 0x100, 0x10000 - static_cast<int>(size - 1));
    QByteArray entree;
    for (std::size_t i = 1; i < size; ++i)
        entree += F_ValeurEnHexa2(data[i]).toLatin1();
    {
        QFile fichier(cheminHote(u"SRC/PROG.HEX"_s));
        exiger(fichier.open(QIODevice::WriteOnly));
        fichier.write(entree);
    }
    QString listing;
    {
        silence.boxes.clear();
        frm_Affich_Désassembleur f;
        f.Form_Load();
        f.filChoixFichier.click(0);
        f.txt_SaisieAdresseImplantation.Text = F_ValeurEnHexa4(debut);
        f.cmdLancementDésassemblage_Click();
        exiger(!silence.boxes.empty() && silence.boxes.back().text.startsWith(u"D05"_s));
        listing = f.NomFicResultat;
    }
    silence.boxes.clear();
    frm_Affich_Assembleur a;
    a.Form_Load();
    a.filChoixFichier.click(static_cast<int>(a.filChoixFichier.List().indexOf(listing)));
    a.cmdLancementAssemblage_Click();
    for (const auto& boite : silence.boxes)
        exiger(boite.text.startsWith(u"A355 : "_s) || boite.text.startsWith(u"A358 : "_s));
    QFile objet(cheminHote(u"SRC/"_s) + listing.chopped(4) + u" [OLBRASK v2.12 Code-Objet].txt"_s);
    exiger(objet.open(QIODevice::ReadOnly));
    const std::map<int, int> image =
        test::imageDuCodeObjet(platform::decodeCp1252(objet.readAll()));
    for (const auto& [adresse, octet] : image) {
        const int rang = adresse - debut + 1;
        exiger(rang >= 1 && static_cast<std::size_t>(rang) < size && data[rang] == octet);
    }
    for (std::size_t i = 1; i < size; ++i)
        exiger(image.count(debut + static_cast<int>(i) - 1) || data[i] == 0xFF);
    return 0;
}
