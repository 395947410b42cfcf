#pragma once

#include "FichiersIntermediaires.h"
#include "LigneListing.h"
#include "TableauSymboles.h"
#include "platform/BinaryFiles.h"
#include "platform/Controls.h"
#include "platform/TextFiles.h"
#include "shell/CadreAvecListes.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

namespace olbrask {

class FichierObjet;

// The eight options as the launch button read them: a run is not disturbed by a
// box changed while it goes on.
struct OptionsAssemblage {
    bool AvecOptimisation = false;                   // A
    bool SansTableauEnFinDeListing = false;          // B
    bool SansAdrsBranchDansListing = false;          // C
    bool AvecCreatFicConstantesEtEtiquettes = false; // D
    bool SansLesCommentairesFinListing = false;      // E
    bool AvecContinuiteAdresseCodeObjet = false;     // F
    bool SansNumeroLigneDansListing = false;         // G
    bool AvecAjoutValDuPCRDansCommentaires = false;  // H
    QString AdresseDebutAssemblage;                  // option F's start address
};

// The assembler window's state and handlers, apart from its view. It stands on the
// shared tool-window frame (captions, settings read at load, lists on the stored
// directory, return controls, the lock of a run); its fields hold what the three passes
// share: the line in hand and its zones, the layout, the file paths, the location
// counter and the row cells.
class frm_Affich_Assembleur : public CadreAvecListes {
public:
    frm_Affich_Assembleur();

    // ---- event handlers ----
    void Form_Load();
    // Both as the frame's, then the settings file read back.
    void dirChoixRépertoire_Change() override;
    void filChoixFichier_Click() override;
    void cmdLancementAssemblage_Click();
    void txt_ChoixTailleEtiquette_LostFocus();
    void txt_ChoixTailleOpérande_LostFocus();
    // The Click of any of the eight option boxes, after its value changed.
    void chk_Option_Click(platform::CheckBox& Option);
    void img_RazAdresseDébutAssemblage_Click();

    // ---- public procedures ----
    void S_CalculPositionsZonesListing();
    void SA_Lecture01duFicAAssembler();
    // Each pass reads the file of the one before from the bytes it holds.
    void SB_Lecture02duFicAAssembler(QByteArrayView FicVenantDeLect01);
    // Pass 3: the one place where pass 2 hands its file on.
    void SC_Lecture03duFicAAssembler(QByteArrayView FicVenantDeLect02);

    // A lamp lit or off: 1 to 5.
    void S_AllumeLampe(int Phase);
    void S_EteintToutesLesLampes();
    bool lampeAllumee(int Phase);

    // The eight option boxes from A to H.
    std::array<platform::CheckBox*, 8> optionsAaH();

    // An output of the run beside the source: its name without extension, " [", the
    // version, the tag ("Ass01", "Code-Objet", ...) and "].txt".
    QString cheminSortie(const QString& Tag) const;

    // The hidden box that holds the chosen source's path.
    platform::TextBox& txtChemFicAAssembler = CheminChoisi;
    platform::Label lbl_AffichFicSélectionné;
    platform::Label lbl_AffichDateTimeFicSélectionné;

    platform::CheckBox chk_AvecOptimisation;
    platform::CheckBox chk_SansTableauEnFinDeListing;
    platform::CheckBox chk_SansAdrsBranchDansListing;
    platform::CheckBox chk_AvecCréatFicConstantesEtEtiquettes;
    platform::CheckBox chk_SansLesCommentairesFinListing;
    platform::CheckBox chk_AvecContinuitéAdresseCodeObjet;
    platform::CheckBox chk_SansNuméroLigneDansListing;
    platform::CheckBox chk_AvecAjoutValDuPCRDansCommentaires;

    platform::TextBox txt_ChoixTailleEtiquette;
    platform::TextBox txt_ChoixTailleOpérande;
    platform::Label lbl_Affich_NbCar_Zone_Etiquette;
    platform::Label lbl_Affich_NbCar_Zone_Mnémonique;
    platform::Label lbl_Affich_NbCar_Zone_Opérande;

    platform::Label lbl_AdresseDébutAssemblage;
    platform::TextBox txt_AdresseDébutAssemblage;
    platform::Image img_RazAdresseDébutAssemblage;

    platform::CommandButton cmdLancementAssemblage;
    platform::Label lbl_AffichVersionProg;

    platform::Shape Led_Phase_1, Led_Phase_2, Led_Phase_3, Led_Phase_4, Led_Phase_5;
    platform::Label lbl_Texte_Phase1, lbl_Texte_Phase2, lbl_Texte_Phase3, lbl_Texte_Phase4,
        lbl_Texte_Phase5;
    platform::Label lblAffichNumLigneEnCoursTrait;
    platform::Label lblAffichNumEnregTriFicEtiquettes;

    // ---- the passes' shared fields ----
    EnregLigneEnCours LigneEnCours;
    ZonesLigne Zones;
    DispositionZones Disposition;
    int ColonneEtiquetteSource = 1;
    QString ChemFicSource;
    QString ChemFicLect01;
    QString ChemFicLect02;
    // The files at those paths while the run holds them.
    FichiersIntermediaires Intermediaires;
    QString AdresseSuivante;
    std::int32_t ValAdresseSuivante = 0;
    CellulesTableau Cellules;
    OptionsAssemblage Options;
    // True from the launch to the end of the last pass.
    bool& AssemblageEnCours = TraitementEnCours;

    // ---- pass 3: object code, data lines, register instructions, record files ----
    void SD_InsertionCodesHexaDansFichierObjet(QStringView CodeHexaATraiter, std::int16_t code);
    void SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(const QString& AdresseATraiter,
                                                           const QString& MnémoniqueATraiter,
                                                           const QString& CumulCodeHexaATraiter);
    void SG_Trait_TFR_EXG_DansLect03();
    void SH_Trait_PSHS_PULS_DansLect03();
    void SI_Trait_PSHU_PULU_DansLect03();
    // Open the record file, left open for the caller; false after the A052 box.
    // Vider: the file starts empty, whatever an earlier assembly left in it.
    bool SJ_OpenFicConstantes(bool Vider = false);
    bool SL_OpenFicEtiquettes(bool Vider = false);
    // Sort the record file in place, opened and closed again; false after a box.
    bool SK_TriFicConstantes();
    bool SM_TriFicEtiquettes();
    void SP_ImpressTabConstantesEnFinDuFicAssemblé();
    void SQ_ImpressTabEtiquettesEnFinDuFicAssemblé();

    QString ChemFicListing;
    QString ChemFicObjet;
    QString ChemFicConstantes;
    QString ChemFicEtiquettes;
    // The listing and the object code while pass 3 runs (it owns the files).
    platform::TextWriter* NumFicListing = nullptr;
    FichierObjet* NumFicObjet = nullptr;
    platform::RecordFile NumFicConstantes;
    platform::RecordFile NumFicEtiquettes;
    qint64 NbEnregConstantes = 0;
    qint64 NbEnregEtiquettes = 0;
    // Outputs of this run that could not be written whole (S_BoiteEchecEcriture).
    int NbEchecsFichiers = 0;

protected:
    // A drive that cannot be read puts both lists back on the current drive.
    void apresEchecLecteur() override;

private:
    void lireOptions();
    // A width box left: the width is taken when it is a whole number in its range.
    void S_ValidationTaille(platform::TextBox& Boite, QString& Reglage, platform::Label& Affichage,
                            int Mini, int Maxi, const QString& MessageTropGrand,
                            const QString& MessageTropPetit);
    std::pair<platform::Shape*, platform::Label*> lampe(int Phase);
};

} // namespace olbrask
