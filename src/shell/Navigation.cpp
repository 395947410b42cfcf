#include "Navigation.h"

namespace olbrask {

namespace {

RecordingNavigation& silencieuse() {
    static RecordingNavigation navigation;
    return navigation;
}

Navigation*& courante() {
    static Navigation* navigation = &silencieuse();
    return navigation;
}

} // namespace

void RecordingNavigation::Show(const QString& NomFenetre) {
    demandes.push_back({Demande::Show, NomFenetre});
}

void RecordingNavigation::Unload(const QString& NomFenetre) {
    demandes.push_back({Demande::Unload, NomFenetre});
}

Navigation& navigation() {
    return *courante();
}

void setNavigation(Navigation* navigation) {
    courante() = navigation ? navigation : &silencieuse();
}

void RetourFenetrePrincipale(const QString& NomFenetreOutil) {
    navigation().Unload(NomFenetreOutil);
    navigation().Show(NomFenetrePrincipale);
}

} // namespace olbrask
