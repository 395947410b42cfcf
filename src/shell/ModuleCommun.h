#pragma once

#include "EnregTabSymbole.h"
#include "TableauTextes.h"

#include <QString>
#include <cstdint>

namespace olbrask {

constexpr int MaxErreurs = 3000;
constexpr int MaxSymboles = 2000;

using Drapeau = std::int16_t; // -1 true, 0 false
constexpr Drapeau Vrai = -1;
constexpr Drapeau Faux = 0;

// The module-wide record shared by every window and procedure, for the whole run.
struct ModuleCommun {
    QString NumVersion;
    QString TitreLogiciel;
    QString IdentAuteur;
    std::int16_t NbErreurs = 0;
    TableauTextes<MaxErreurs> TabErreursNumLigne;
    TableauTextes<MaxErreurs> TabErreursAdresse;
    TableauTextes<MaxErreurs> TabErreursMessage;
    // 32 bits: a listing of the 99999 source lines that pass 1 numbers, with its data
    // lines, goes past the 16-bit range.
    std::int32_t CompteurLignesListing = 0;
    QString MessageErreurEnCours;
    QString CRLF;
    QString NumLigneEnCours;
    QString AdresseOrg;
    QString CodeOperation;
    QString CodeLongueurInstr;
    QString MnemoniqueTrouve;
    QString ModeAdressage;
    std::int32_t ValeurOperande = 0;
    QString ValeurOperandeHexa;
    Drapeau IndicateurPCR = Faux;
    QString ModeleOperandeIndexe;
    std::int16_t NbOctetsDeplacement = 0;
    QString TypeDeplacementIndexe;
    QString TypeIndexe;
    QString PostByteInconnu;
    QString CodeOpInconnu;
    QString PostByteIndexe;
    std::int16_t TailleDeplacementIndexe = 0;
    std::int16_t NbDonneesFCB_FDB = 0;
    QString CodesHexaDonnees;
    QString PageDirecte;
    std::int16_t NbEtiquettes = 0;
    TableauTextes<MaxSymboles> TabEtiquettesNom;
    TableauTextes<MaxSymboles> TabEtiquettesNumLigne;
    TableauTextes<MaxSymboles> TabEtiquettesAdresse;
    std::int16_t NbConstantes = 0;
    TableauTextes<MaxSymboles> TabConstantesNom;
    TableauTextes<MaxSymboles> TabConstantesNumLigne;
    TableauTextes<MaxSymboles> TabConstantesValeur;
    Drapeau SaisieHexa = Faux;
    Drapeau SaisieOctal = Faux;
    Drapeau SaisieBinaire = Faux;
    Drapeau SaisieDecimal = Faux;
    EnregTabSymbole EnregEtiquette;
    EnregTabSymbole EnregEtiquetteCompare;
    EnregTabSymbole EnregConstante;
    EnregTabSymbole EnregConstanteCompare;
    QString ChemNomFicIni;
    QString LecteurCourant;
    QString RepertoireAssembleur;
    QString RepertoireDesassembleur;
    QString Reserve01;
    QString Reserve02;
    QString RepertoireVisuHexa;
    QString RepertoireS1S9;
    QString RepertoireTraitFichiers;
    QString TailleEtiquette;
    QString TailleOperande;
};

namespace detail {
extern ModuleCommun* moduleEnCours;
ModuleCommun& creerModuleCommun();
} // namespace detail

// The one record of the run, made at its first use. Every procedure reaches it many
// times a line: the call is inline.
inline ModuleCommun& commun() {
    ModuleCommun* m = detail::moduleEnCours;
    return m ? *m : detail::creerModuleCommun();
}
// A fresh, empty record, as at the program's start.
void reinitialiserModuleCommun();

// Sets the constants of the record.
void S_InitialisationVariables();
// Appends one entry to the error table; the entry past the limit ends the program.
void S_AjoutErreur(const QString& NumLigne, const QString& Adresse, const QString& Message);
// Ends the program at once.
[[noreturn]] void S_SortieProgramme();

// The last line of every fatal message: CR LF, CR LF, "Sortie du programme OLBRASK !".
QString finMessageFatal();

} // namespace olbrask
