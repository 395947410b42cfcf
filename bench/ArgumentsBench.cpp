#include "ArgumentsBench.h"

namespace olbrask::bench {

bool lireArgumentsFichier(const QStringList& Arguments, ArgumentsFichier& a) {
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString& x = Arguments[i];
        if (x == u"--options" && i + 1 < Arguments.size())
            a.options = Arguments[++i].toUpper();
        else if (x == u"--start" && i + 1 < Arguments.size())
            a.debut = Arguments[++i];
        else if (x == u"--repeat" && i + 1 < Arguments.size())
            a.repetitions = Arguments[++i].toInt();
        else if (a.fichier.isEmpty() && !x.startsWith(u"--"))
            a.fichier = x;
        else
            return false;
    }
    return !a.fichier.isEmpty() && a.repetitions >= 1;
}

} // namespace olbrask::bench
