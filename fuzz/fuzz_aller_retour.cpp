// Gives any bytes to the disassembler as a program, gives its listing to the assembler (label
// zone 20, operand zone 70), and stops unless the object code holds exactly the program's
// bytes at their addresses, the $FF the listing frames standing as gaps. The first byte
// chooses the form of the rest: even, it is the page of the start and the rest are bytes
// written as pairs; odd, the next byte, HL in hexadecimal, gives the start HLH0 (lowered
// so that the program ends at the top of memory at the most) and the rest is the input's own
// text, tags and comments included (a text the check refuses, or a tag that stops the run,
// is passed over).

#include "DisquesFuzz.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "platform/Cp1252.h"
#include "platform/ProgramExit.h"
#include "platform/UserInterface.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "support/ImageCodeObjet.h"
#include "support/ImageEntree.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

// The input, as the disassembler reads it, and its start address.
struct Programme {
    QByteArray entree;
    int debut = 0;
};

Programme programme(const std::uint8_t* data, std::size_t size) {
    Programme p;
    if (data[0] % 2 == 0) {
        // Any page, the top of memory and its vectors included.
        p.debut = std::min(data[0] * 0x100, 0x10000 - static_cast<int>(size - 1));
        for (std::size_t i = 1; i < size; ++i)
            p.entree += F_ValeurEnHexa2(data[i]).toLatin1();
    } else {
        p.entree =
            QByteArray(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
        // The vectors and the ends of memory as often as elsewhere: a program that would pass
        // the top of memory ends there.
        const int octets = static_cast<int>(test::imageDeLEntree(p.entree, 0).octets.size());
        p.debut = std::min(data[1] << 8 | (data[1] & 0xF0), std::max(0, 0x10000 - octets));
    }
    return p;
}

// The refusals of the check and the stops in a tag: no listing to assemble.
bool sansListing(const QString& texte) {
    static const QStringList debuts{u"D052"_s,      u"D053"_s,      u"{D015"_s,
                                    u"D062"_s,      u"D063"_s,      u"D064"_s,
                                    u"|err D006"_s, u"|err D007"_s, u"|err D008"_s};
    for (const QString& debut : debuts)
        if (texte.startsWith(debut)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > OctetsAuPlus + 1) return 0;
    const bool texteBrut = data[0] % 2 != 0;
    const Programme p = programme(data, size);
    if (p.entree.isEmpty()) return 0;
    static platform::RecordingUserInterface silence;
    platform::setUi(&silence);
    preparerDisques();
    {
        QFile fichier(cheminHote(u"SRC/PROG.HEX"_s));
        exiger(fichier.open(QIODevice::WriteOnly));
        fichier.write(p.entree);
    }
    QString listing;
    {
        silence.boxes.clear();
        frm_Affich_Désassembleur f;
        f.Form_Load();
        f.filChoixFichier.click(0);
        f.txt_SaisieAdresseImplantation.Text = F_ValeurEnHexa4(p.debut);
        f.cmdLancementDésassemblage_Click();
        exiger(!silence.boxes.empty());
        const QString& fin = silence.boxes.back().text;
        if (texteBrut && sansListing(fin)) return 0;
        exiger(fin.startsWith(u"D05"_s));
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
    exiger(test::ecartsAvecLEntree(test::imageDeLEntree(p.entree, p.debut), p.debut,
                                   test::imageDuCodeObjet(platform::decodeCp1252(objet.readAll())))
               .empty());
    return 0;
}
