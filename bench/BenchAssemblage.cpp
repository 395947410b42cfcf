#include "BenchJob.h"
#include "Chronometrage.h"
#include "EnvironnementBench.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "shell/ModuleCommun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>
#include <utility>
#include <vector>

namespace olbrask::bench {

namespace {

// The lines of the source, read in blocks into one small buffer with plain system calls:
// outside the run, so as little as possible.
qint64 lignesDuFichier(const QString& chemin) {
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::array<char, 1 << 16> bloc;
    qint64 n = 0;
    char dernier = '\n';
    for (ssize_t lus; (lus = ::read(fd, bloc.data(), bloc.size())) > 0;) {
        const char* const fin = bloc.data() + lus;
        for (const char* p = bloc.data();
             (p = static_cast<const char*>(std::memchr(p, '\n', fin - p))); ++p)
            ++n;
        dernier = fin[-1];
    }
    ::close(fd);
    return dernier == '\n' ? n : n + 1;
}

struct Arguments {
    QString fichier;
    QString options;
    QString debut;
    QString largeurEtiquette; // empty: the stored width
    QString largeurOperande;
    QString repetitions = QStringLiteral("1");
};

bool lireArguments(const QStringList& arguments, Arguments& a) {
    const std::pair<const char16_t*, QString Arguments::*> valeurs[] = {
        {u"--options", &Arguments::options},
        {u"--start", &Arguments::debut},
        {u"--label-width", &Arguments::largeurEtiquette},
        {u"--operand-width", &Arguments::largeurOperande},
        {u"--repeat", &Arguments::repetitions},
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& x = arguments[i];
        const auto valeur = std::find_if(std::begin(valeurs), std::end(valeurs),
                                         [&](const auto& v) { return x == v.first; });
        if (valeur != std::end(valeurs) && i + 1 < arguments.size())
            a.*valeur->second = arguments[++i];
        else if (a.fichier.isEmpty() && !x.startsWith(u"--"))
            a.fichier = x;
        else
            return false;
    }
    a.options = a.options.toUpper();
    return !a.fichier.isEmpty() && a.repetitions.toInt() >= 1;
}

// A width typed into its box and the box left, as the user does: false when the
// window refuses it (its box then went to standard error) and keeps the width it had.
bool choisirLargeur(platform::TextBox& Boite, void (frm_Affich_Assembleur::*Quitter)(),
                    frm_Affich_Assembleur& f, const QString& Largeur, const QString& Reglage) {
    if (Largeur.isEmpty()) return true;
    Boite.Text = Largeur;
    (f.*Quitter)();
    bool entier = false;
    const int valeur = Largeur.trimmed().toInt(&entier);
    return entier && Reglage == QString::number(valeur);
}

// The closing box of an assembly that reached its end, with or without errors.
bool finDeLAssemblage(const QString& Message) {
    const QString code = Message.left(4);
    return code == u"A355" || code == u"A356" || code == u"A357";
}

// The assembler's five lamps: the end of each pass and of the record files.
using Moments = MomentsDe<5>;

} // namespace

// Assembles FILE as the launch button does, --repeat times in one process: the file's
// folder is drive D:, the settings file lives in a temporary C:\WINDOWS, the outputs
// land beside FILE. Prints each step's time, the median of the runs when repeated.
int assemble(const QStringList& arguments) {
    Arguments a;
    if (!lireArguments(arguments, a)) {
        std::fprintf(stderr, "usage: olbrask-bench assemble FILE [--options LETTERS] "
                             "[--start HHHH] [--label-width N] [--operand-width N] "
                             "[--repeat N]\n");
        return 2;
    }
    const QFileInfo source(a.fichier);
    if (!source.isFile()) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(a.fichier));
        return 2;
    }
    const EnvironnementBench environnement(source);
    frm_Affich_Assembleur f;
    f.Form_Load();
    if (!choisirLargeur(f.txt_ChoixTailleEtiquette,
                        &frm_Affich_Assembleur::txt_ChoixTailleEtiquette_LostFocus, f,
                        a.largeurEtiquette, commun().TailleEtiquette) ||
        !choisirLargeur(f.txt_ChoixTailleOpérande,
                        &frm_Affich_Assembleur::txt_ChoixTailleOpérande_LostFocus, f,
                        a.largeurOperande, commun().TailleOperande)) {
        std::fprintf(stderr, "width refused: labels 6 to 20, operands 10 to 70\n");
        return 2;
    }
    if (!environnement.choisir(f.dirChoixRépertoire, f.filChoixFichier)) return 2;
    const std::array<platform::CheckBox*, 8> options = f.optionsAaH();
    for (QChar lettre : a.options) {
        const int i = lettre.unicode() - u'A';
        if (i < 0 || i >= 8) continue;
        options[static_cast<std::size_t>(i)]->Value = 1;
        f.chk_Option_Click(*options[static_cast<std::size_t>(i)]);
    }
    f.txt_AdresseDébutAssemblage.Text = a.debut;

    const int repetitions = a.repetitions.toInt();
    std::vector<Moments> runs;
    for (int i = 0; i < repetitions; ++i)
        runs.push_back(lancer<5>(f, &frm_Affich_Assembleur::cmdLancementAssemblage_Click));
    const Moments d = medianes(runs);

    const qint64 lignes = lignesDuFichier(a.fichier);
    const auto ms = [](qint64 ns) { return ns / 1e6; };
    const qint64* t = runs.back().data(); // which steps the runs reached
    std::printf("assemble: %s, %lld source lines", qPrintable(source.fileName()),
                static_cast<long long>(lignes));
    if (repetitions > 1) std::printf(", median of %d runs", repetitions);
    std::printf("\n");
    if (t[1]) std::printf("  pass 1                 %9.1f ms\n", ms(d[1]));
    if (t[2]) std::printf("  pass 2                 %9.1f ms\n", ms(d[2]));
    if (t[2]) std::printf("  pass 3                 %9.1f ms\n", ms(d[3] + d[4] + d[5] + d[6]));
    if (t[3]) std::printf("    lines                %9.1f ms\n", ms(d[3]));
    if (t[5]) std::printf("    record files, tables %9.1f ms\n", ms(d[4] + d[5]));
    if (t[5]) std::printf("    last block, backup   %9.1f ms\n", ms(d[6]));
    const qint64 total = medianeDesTotaux(runs);
    // A run that stopped on the way measured nothing: its rate would mislead.
    if (!finDeLAssemblage(f.MessageFenetre)) {
        std::printf("  stopped                %9.1f ms: %s\n", ms(total),
                    qPrintable(f.MessageFenetre.left(4)));
        return 1;
    }
    std::printf("  total                  %9.1f ms, %.0f lines per second, %s\n", ms(total),
                total > 0 ? lignes * 1e9 / total : 0.0, qPrintable(f.MessageFenetre.left(4)));
    return 0;
}

} // namespace olbrask::bench
