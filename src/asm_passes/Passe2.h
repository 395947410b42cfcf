#pragma once

#include "platform/CadenceEvenements.h"
#include "platform/TextFiles.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace olbrask {

class frm_Affich_Assembleur;
namespace m6809 {
struct FicheMnemonique;
}

// Pass 2: reads the pass-1 file, gives every line and label its address, sizes
// every instruction and datum, and writes the pass-2 file for pass 3.
class Passe2 {
public:
    Passe2(frm_Affich_Assembleur& Fenetre, QByteArrayView FicVenantDeLect01);
    void executer();

private:
    bool ouvrirFichiers();
    void reinitialiser();
    void traiterLigne(const QString& Lue);
    void copier(QStringView Ligne);
    void adresserEtiquette();
    // The size of the line's code or room; nothing for a line that places nothing.
    std::optional<std::int32_t> traiterMnemonique();
    std::optional<std::int32_t> traiterEQU();
    std::optional<std::int32_t> traiterSETDP();
    std::optional<std::int32_t> traiterRMB();
    std::optional<std::int32_t> traiterORG();
    std::optional<std::int32_t> traiterDonneesFCB_FDB(int OctetsParDonnee);
    std::optional<std::int32_t> traiterInstruction();
    void avancerCompteur(std::int32_t Taille);
    void ecrireFin();
    bool fichiersFermes();
    void arret(const QString& Message);

    frm_Affich_Assembleur& f_;
    QByteArrayView lect01_;
    platform::TextReader entree_;
    // The pass-2 file, held by the window for pass 3.
    platform::TextWriter& sortie_;
    CadenceEvenements cadence_;
    std::int32_t compteurLignes_ = 0;
    const m6809::FicheMnemonique* fiche_ = nullptr;
};

} // namespace olbrask
