#pragma once

#include "LecteurPaires.h"
#include "platform/CadenceEvenements.h"

#include <QString>
#include <cstdint>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

class frm_Affich_Désassembleur;

// How an item of pass 1 ends: without a line (the error step follows), with its line
// for the printer, or with a fatal stop.
enum class FinItem { SansLigne, Imprimer, ArretFatal };

// Pass 1: reads the input item by item into the numbered pass-1 listing. It gives the
// steps of an item the services they share: the next line number, the reading of pairs,
// the current address, the listing.
class Passe1Desassemblage {
public:
    Passe1Desassemblage(frm_Affich_Désassembleur& f, platform::TextWriter& Listing,
                        std::int32_t AdresseDeDepart);

    // False after a fatal stop.
    bool executer();

    // The line counter moves on; its five digits go into NumLigne.
    void numeroSuivant();
    // The progress label names the line being decoded.
    void afficherProgression();
    LecteurPaires& lecteur() { return lecteur_; }
    std::int32_t adresse() const { return adresse_; }
    platform::TextWriter& listing() { return listing_; }

private:
    void debutItem();
    FinItem instruction();
    void imprimerLigne();
    void etapeErreur();
    void arretFatal();
    void montrerProgression();

    frm_Affich_Désassembleur& f_;
    platform::TextWriter& listing_;
    LecteurPaires lecteur_;
    CadenceEvenements cadence_;
    std::int32_t adresse_;
    // The number the progress label names; 0 before the first.
    std::int32_t ligneAffichee_ = 0;
};

} // namespace olbrask
