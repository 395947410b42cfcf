#include "MessagesDesassemblage.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString F_LigneContact() {
    return u"|      ====> Voir avec l'équipe de maintenance du OLBRASK (Atelier OLBRASK)"_s;
}

QString F_MessageFinDeFichier() {
    return u"|err D018 : Le fichier se termine avant la fin de cet élément, il manque des octets !"_s;
}

} // namespace olbrask
