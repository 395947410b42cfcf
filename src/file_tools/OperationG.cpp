#include "Operations.h"
#include "TraitementLignes.h"
#include "platform/BinaryFiles.h"
#include "platform/Hexa.h"
#include "platform/TextFiles.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype Bloc = 1 << 14;

void enChiffres(const QByteArray& Octets, QString& Chiffres) {
    Chiffres.resize(2 * Octets.size());
    char16_t* sortie = reinterpret_cast<char16_t*>(Chiffres.data());
    for (char octet : Octets)
        sortie = hexa::ecrireOctet(sortie, static_cast<unsigned char>(octet));
}

} // namespace

ResultatTraitement operationG(const QString& Entree,
                              const std::function<void(qint64)>& Progression) {
    platform::BinaryReader lecteur;
    if (const platform::FileError erreur = lecteur.open(Entree); erreur.failed())
        return refusLectureOperation(erreur, Entree);
    const QString sortie = cheminSortieOperation(Entree, u'G');
    platform::TextWriter ecriture;
    if (const platform::FileError erreur = ecriture.open(sortie); erreur.failed())
        return refusEcritureOperation(erreur, sortie);
    QString chiffres;
    for (qint64 fait = 0; fait < lecteur.size();) {
        const QByteArray octets = lecteur.read(fait, Bloc);
        if (lecteur.error().failed()) {
            ecriture.discard();
            return refusLectureOperation(lecteur.error(), Entree);
        }
        if (octets.isEmpty()) break; // the file was cut short meanwhile
        enChiffres(octets, chiffres);
        ecriture.write(chiffres);
        fait += octets.size();
        Progression(fait);
    }
    if (const platform::FileError erreur = ecriture.close(); erreur.failed())
        return refusEcritureOperation(erreur, sortie);
    return {u"TG99 : Fin du traitement G"_s, platform::StyleInformation, sortie};
}

} // namespace olbrask
