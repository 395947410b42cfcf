#include "TraitementLignes.h"

#include "EchecFichierOutil.h"
#include "platform/OutputName.h"
#include "platform/TextFiles.h"
#include "platform/UserInterface.h"
#include "shell/Horodatage.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString cheminSortieOperation(const QString& Entree, QChar Lettre, const QString& Complement) {
    return platform::outputPathBeside(Entree, u" ["_s + commun().NumVersion + u"Trait-"_s + Lettre +
                                                  u' ' + F_HorodatageAAMMJJ_HHMM() + Complement +
                                                  u"].txt"_s);
}

ResultatTraitement refusLectureOperation(const platform::FileError& Erreur, const QString& Entree) {
    return {texteEchecFichierOutil(u"T002 : Le fichier à traiter ne peut pas être lu."_s, Erreur,
                                   Entree),
            platform::StyleExclamation,
            {}};
}

ResultatTraitement refusEcritureOperation(const platform::FileError& Erreur,
                                          const QString& Sortie) {
    return {texteEchecFichierOutil(u"T003 : Le fichier résultat ne peut pas être écrit."_s, Erreur,
                                   Sortie),
            platform::StyleExclamation,
            {}};
}

ResultatTraitement traiterLignes(const QString& Entree, const QString& Sortie,
                                 TraitementLignes& Traitement) {
    platform::TextReader lecteur;
    if (const platform::FileError erreur = lecteur.open(Entree); erreur.failed())
        return refusLectureOperation(erreur, Entree);
    platform::TextWriter ecriture;
    if (const platform::FileError erreur = ecriture.open(Sortie); erreur.failed())
        return refusEcritureOperation(erreur, Sortie);
    Traitement.debut(ecriture);
    QString ligne;
    while (lecteur.readLine(ligne))
        Traitement.ligne(ligne, ecriture);
    if (lecteur.error().failed()) {
        ecriture.discard();
        return refusLectureOperation(lecteur.error(), Entree);
    }
    const QString message = Traitement.fin(ecriture);
    if (const platform::FileError erreur = ecriture.close(); erreur.failed())
        return refusEcritureOperation(erreur, Sortie);
    return {message, platform::StyleInformation, Sortie};
}

} // namespace olbrask
