#include "BenchJob.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "platform/DriveMap.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace olbrask::bench {

namespace {

qint64 lignesDuFichier(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return 0;
    const QByteArray octets = fichier.readAll();
    qint64 n = octets.count('\n');
    if (!octets.isEmpty() && !octets.endsWith('\n')) ++n;
    return n;
}

struct Arguments {
    QString fichier;
    QString options;
    QString debut;
};

bool lireArguments(const QStringList& arguments, Arguments& a) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& x = arguments[i];
        if (x == u"--options" && i + 1 < arguments.size())
            a.options = arguments[++i].toUpper();
        else if (x == u"--start" && i + 1 < arguments.size())
            a.debut = arguments[++i];
        else if (a.fichier.isEmpty() && !x.startsWith(u"--"))
            a.fichier = x;
        else
            return false;
    }
    return !a.fichier.isEmpty();
}

// The moments the lamps light up: the end of each pass and of the record files.
struct Chronometre {
    QElapsedTimer horloge;
    qint64 fin[6] = {}; // [1] to [5]: when lamp i first lit, in nanoseconds

    void noter(frm_Affich_Assembleur& f) {
        for (int i = 1; i <= 5; ++i)
            if (fin[i] == 0 && f.lampeAllumee(i)) fin[i] = horloge.nsecsElapsed();
    }
};

} // namespace

// Assembles FILE as the launch button does: the file's folder is drive D:, the
// settings file lives in a temporary C:\WINDOWS, the outputs land beside FILE.
int assemble(const QStringList& arguments) {
    Arguments a;
    if (!lireArguments(arguments, a)) {
        std::fprintf(stderr, "usage: olbrask-bench assemble FILE [--options LETTERS] "
                             "[--start HHHH]\n");
        return 2;
    }
    const QFileInfo source(a.fichier);
    if (!source.isFile()) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(a.fichier));
        return 2;
    }
    QTemporaryDir temporaire;
    QDir().mkpath(temporaire.path() + QStringLiteral("/WINDOWS"));
    platform::setDrives(platform::DriveMap::parse(QStringLiteral("C:=") + temporaire.path() +
                                                  QStringLiteral(";D:=") + source.absolutePath()));
    S_InitialisationVariables();
    S_CreationFichierIniParDefaut(QStringLiteral("C:\\"));
    commun().RepertoireAssembleur = QStringLiteral("D:\\");
    S_EcritureFichierIni();

    frm_Affich_Assembleur f;
    f.Form_Load();
    const qsizetype rang = f.filChoixFichier.List().indexOf(source.fileName());
    if (rang < 0) {
        std::fprintf(stderr, "the file list does not show %s\n", qPrintable(source.fileName()));
        return 2;
    }
    f.filChoixFichier.click(static_cast<int>(rang));
    const std::array<platform::CheckBox*, 8> options = f.optionsAaH();
    for (QChar lettre : a.options) {
        const int i = lettre.unicode() - u'A';
        if (i < 0 || i >= 8) continue;
        options[static_cast<std::size_t>(i)]->Value = 1;
        f.chk_Option_Click(*options[static_cast<std::size_t>(i)]);
    }
    f.txt_AdresseDébutAssemblage.Text = a.debut;

    Chronometre chrono;
    f.Redessiner = [&] { chrono.noter(f); };
    chrono.horloge.start();
    f.cmdLancementAssemblage_Click();
    const qint64 total = chrono.horloge.nsecsElapsed();

    const qint64 lignes = lignesDuFichier(a.fichier);
    const auto ms = [](qint64 ns) { return ns / 1e6; };
    const qint64* t = chrono.fin;
    std::printf("assemble: %s, %lld source lines\n", qPrintable(source.fileName()),
                static_cast<long long>(lignes));
    if (t[1]) std::printf("  pass 1                 %9.1f ms\n", ms(t[1]));
    if (t[2]) std::printf("  pass 2                 %9.1f ms\n", ms(t[2] - t[1]));
    if (t[2]) std::printf("  pass 3                 %9.1f ms\n", ms(total - t[2]));
    if (t[3]) std::printf("    lines                %9.1f ms\n", ms(t[3] - t[2]));
    if (t[5]) std::printf("    record files, tables %9.1f ms\n", ms(t[5] - t[3]));
    if (t[5]) std::printf("    last block, backup   %9.1f ms\n", ms(total - t[5]));
    std::printf("  total                  %9.1f ms, %.0f lines per second\n", ms(total),
                total > 0 ? lignes * 1e9 / total : 0.0);
    return 0;
}

} // namespace olbrask::bench
