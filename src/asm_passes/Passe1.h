#pragma once

#include "platform/CadenceEvenements.h"
#include "platform/TextFiles.h"

#include <QString>
#include <cstdint>

namespace olbrask {

class frm_Affich_Assembleur;

// Pass 1: reads the source, fixes its label column, rewrites every line into the
// fixed columns of the pass-1 file, checks it and fills the symbol tables.
class Passe1 {
public:
    explicit Passe1(frm_Affich_Assembleur& Fenetre);
    void executer();

private:
    bool ouvrirFichiers();
    bool adresseDebutCorrecte();
    bool colonneEtiquetteTrouvee();
    void reinitialiser();
    void lireLaSource();
    // False once the source has more lines than a line number can hold.
    bool traiterLigne(const QString& Brute);
    void reinitialiserLigne();
    bool tabulationsSignalees(const QString& Ligne);
    bool numeroter();
    bool ligneDeDonneesEnTrop(const QString& Brute);
    void ecrireBlocErreur();
    void ecrireFin();
    bool fichierFerme();
    void arret(const QString& Message);

    frm_Affich_Assembleur& f_;
    platform::TextReader source_;
    // The pass-1 file, held by the window for the passes after this one.
    platform::TextWriter& sortie_;
    CadenceEvenements cadence_;
    std::int32_t compteurLignes_ = 0;
    // The listing's data lines dropped so far: the lines after them come that much
    // earlier in the pass-1 file, whose ordinals passes 2 and 3 number by.
    std::int32_t lignesOtees_ = 0;
    bool suiteDeDonnees_ = false;
};

// The label column of a source line that holds " EQU " before any ";", or 0.
int colonneEtiquetteDeLaLigne(const QString& Ligne);

} // namespace olbrask
