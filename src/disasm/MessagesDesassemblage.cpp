#include "MessagesDesassemblage.h"

#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString F_LigneContact() {
    return u"|      ====> Voir avec l'équipe de maintenance du OLBRASK (Atelier OLBRASK)"_s;
}

QString lignesDeMessage(const QStringList& Lignes) {
    return Lignes.join(commun().CRLF);
}

QString F_MessageFinDeFichier() {
    return u"|err D018 : Cet élément n'a pas tous ses octets : le fichier se termine, ou une "_s
           u"balise vient, avant la fin de cet élément !"_s;
}

} // namespace olbrask
