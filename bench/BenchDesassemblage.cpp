#include "ArgumentsBench.h"
#include "BenchJob.h"
#include "Chronometrage.h"
#include "DisquesBench.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "platform/UserInterface.h"

#include <QFile>
#include <cctype>
#include <cstdio>
#include <vector>

namespace olbrask::bench {

using namespace Qt::Literals::StringLiterals;

namespace {

// The bytes of the program in the input: the pairs of digits outside the comments. Read a
// block at a time (of an even size, no pair is cut): the file may be one the run refused.
qint64 octetsDuProgramme(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return 0;
    qint64 octets = 0;
    bool commentaire = false;
    for (QByteArray texte = fichier.read(1 << 20); !texte.isEmpty();
         texte = fichier.read(1 << 20)) {
        const char* t = texte.constData();
        for (qsizetype i = 0; i + 1 < texte.size(); i += 2) {
            const char a = t[i];
            const char b = t[i + 1];
            if (a == '{' && (b == ';' || b == '*' || b == '/')) commentaire = true;
            if (a == '}' && b == '}') commentaire = false;
            if (!commentaire && std::isxdigit(static_cast<unsigned char>(a)) &&
                std::isxdigit(static_cast<unsigned char>(b)))
                ++octets;
        }
    }
    return octets;
}

// The disassembler's three lamps: the input checked, pass 1 and pass 2 done.
using Moments = MomentsDe<3>;

// The run reached its end when its last box is the closing message.
bool finNormale() {
    const auto* boites = dynamic_cast<const platform::RecordingUserInterface*>(&platform::ui());
    if (!boites || boites->boxes.empty()) return false;
    const QString& texte = boites->boxes.back().text;
    return texte.startsWith(u"D057"_s) || texte.startsWith(u"D058"_s) ||
           texte.startsWith(u"D059"_s);
}

} // namespace

// Disassembles FILE as the launch button does, --repeat times in one process: the file's
// folder is drive D:, the settings file lives in a temporary C:\WINDOWS, the result lands
// beside FILE. Prints each step's time, the median of the runs when repeated.
int disassemble(const QStringList& arguments) {
    ArgumentsFichier a;
    a.debut = u"0000"_s;
    if (!lireArgumentsFichier(arguments, a)) {
        std::fprintf(stderr, "usage: olbrask-bench disassemble FILE [--start HHHH] "
                             "[--options LETTERS] [--repeat N]\n");
        return 2;
    }
    const QFileInfo entree(a.fichier);
    if (!entree.isFile()) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(a.fichier));
        return 2;
    }
    const DisquesBench disques(entree, &ModuleCommun::RepertoireDesassembleur);
    frm_Affich_Désassembleur f;
    f.Form_Load();
    const qsizetype rang = f.filChoixFichier.List().indexOf(entree.fileName());
    if (rang < 0) {
        std::fprintf(stderr, "the file list does not show %s\n", qPrintable(entree.fileName()));
        return 2;
    }
    f.filChoixFichier.click(static_cast<int>(rang));
    const auto options = f.optionsAaD();
    for (QChar lettre : a.options) {
        const int i = lettre.unicode() - u'A';
        if (i < 0 || i >= static_cast<int>(options.size())) continue;
        options[static_cast<std::size_t>(i)]->Value = 1;
        f.chk_Option_Click(*options[static_cast<std::size_t>(i)]);
    }
    f.txt_SaisieAdresseImplantation.Text = a.debut;

    std::vector<Moments> runs;
    for (int i = 0; i < a.repetitions; ++i) {
        // The window draws itself before the run puts out the lamps of the run before.
        f.eteindreLampes();
        runs.push_back(lancer<3>(f, &frm_Affich_Désassembleur::cmdLancementDésassemblage_Click));
    }
    const Moments d = medianes(runs);
    const qint64 total = medianeDesTotaux(runs);

    const qint64 octets = octetsDuProgramme(a.fichier);
    const auto ms = [](qint64 ns) { return ns / 1e6; };
    const Moments& t = runs.back(); // which steps the runs reached
    std::printf("disassemble: %s, %lld bytes", qPrintable(entree.fileName()),
                static_cast<long long>(octets));
    if (a.repetitions > 1) std::printf(", median of %d runs", a.repetitions);
    std::printf("\n");
    if (t[1]) std::printf("  input check            %9.2f ms\n", ms(d[1]));
    if (t[2]) std::printf("  pass 1                 %9.2f ms\n", ms(d[2]));
    if (t[3]) std::printf("  pass 2, end tables     %9.2f ms\n", ms(d[3]));
    std::printf("  total                  %9.2f ms, %.0f bytes per second\n", ms(total),
                total > 0 ? octets * 1e9 / total : 0.0);
    return finNormale() ? 0 : 1;
}

} // namespace olbrask::bench
