#include "FichiersS1S9.h"

#include "EchecFichierOutil.h"
#include "platform/OutputName.h"
#include "platform/UserInterface.h"
#include "shell/Horodatage.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString cheminSortieS1S9(const QString& Entree, const QString& Queue) {
    return platform::outputPathBeside(Entree, Queue + F_HorodatageAAMMJJ_HHMM() + u".txt"_s);
}

QString placeAvantFinMemoire(std::int64_t Adresse) {
    const std::int64_t place = FinMemoire - Adresse;
    return QString::number(place) + (place == 1 ? u" octet tient"_s : u" octets tiennent"_s) +
           u" à partir de cette adresse."_s;
}

ResultatTraitement refusLectureS1S9(const platform::FileError& Erreur, const QString& Entree) {
    return {texteEchecFichierOutil(u"M016 : Le fichier à convertir ne peut pas être lu."_s, Erreur,
                                   Entree),
            platform::StyleCritique,
            {}};
}

ResultatTraitement refusEcritureS1S9(const platform::FileError& Erreur, const QString& Sortie) {
    return {texteEchecFichierOutil(u"M017 : Le fichier converti ne peut pas être écrit."_s, Erreur,
                                   Sortie),
            platform::StyleCritique,
            {}};
}

} // namespace olbrask
