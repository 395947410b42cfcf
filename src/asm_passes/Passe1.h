#pragma once

#include "CadenceEvenements.h"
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
    void arret(const QString& Message);

    frm_Affich_Assembleur& f_;
    platform::TextReader source_;
    platform::TextWriter sortie_;
    CadenceEvenements cadence_;
};

// The label column of a source line that holds " EQU " before any ";", or 0.
int colonneEtiquetteDeLaLigne(const QString& Ligne);

} // namespace olbrask
