#include "ErreursDesassemblage.h"

#include "LigneDesassemblage.h"
#include "platform/Cp1252.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

namespace {

// The count belongs to the record it goes beyond: a fresh record starts with none.
struct HorsTable {
    const ModuleCommun* module = nullptr;
    std::int32_t erreurs = 0;
};

HorsTable& horsTable() {
    static HorsTable compte;
    if (compte.module != &commun()) compte = {&commun(), 0};
    return compte;
}

} // namespace

void noterErreur(QStringView NumLigne, QStringView Adresse, const QString& Message) {
    if (commun().NbErreurs < MaxErreurs)
        S_AjoutErreur(NumLigne.toString(), Adresse.toString(), Message);
    else
        ++horsTable().erreurs;
}

void noterErreur(const LigneDesassemblage& Ligne, const QString& Message) {
    noterErreur(platform::decodeCp1252(Ligne.champ(Champ::NumLigne)),
                platform::decodeCp1252(Ligne.champ(Champ::AdresseHexa)), Message);
}

std::int32_t erreursHorsTable() {
    return horsTable().erreurs;
}

std::int32_t erreursDuDesassemblage() {
    return commun().NbErreurs + erreursHorsTable();
}

void oublierErreurs() {
    commun().NbErreurs = 0;
    horsTable().erreurs = 0;
}

} // namespace olbrask
