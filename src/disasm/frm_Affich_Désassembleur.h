#pragma once

#include "DerniersCaracteres.h"
#include "EnsembleAdresses.h"
#include "LigneDesassemblage.h"
#include "ListingDesassemblage.h"
#include "RegistresSimules.h"
#include "TableConstantes.h"
#include "TablesBranchement.h"
#include "TexteListing.h"
#include "platform/Controls.h"
#include "shell/CadreAvecListes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace olbrask {

struct LigneCodeDecodage;

// The disassembler window's state and handlers, apart from its view. It stands on the
// shared tool-window frame (captions, settings read at load, lists on the stored
// directory, return controls, the lock of a run); its fields hold what the passes of a
// run share.
class frm_Affich_Désassembleur : public CadreAvecListes {
public:
    frm_Affich_Désassembleur();

    // ---- event handlers ----
    // Form_Load is the frame's: an unreachable stored directory ends the program with D061.
    // Both as the frame's, and the orange box goes away.
    void dirChoixRépertoire_Change() override;
    void filChoixFichier_Click() override;
    void txt_SaisieAdresseImplantation_LostFocus();
    // The Click of any of the four option boxes, after its value changed.
    void chk_Option_Click(platform::CheckBox& Option);
    void cmdLancementDésassemblage_Click();

    // ---- public members ----
    void SE_CumulDernierCarLue(QByteArrayView CarAAjouter) { DerniersCarLus.ajouter(CarAAjouter); }
    void SM_VérifFicADesassembler();
    void SP_AjoutTabconstante(QByteArrayView ConstAAjouterATraiter);
    // The instruction as decoded: its address, its row of the opcode table and its
    // operand bytes.
    void SG_CalculValeurRegistres(std::int32_t AdresseAtrait,
                                  const LigneCodeDecodage& MnémoniqueATrait,
                                  std::span<const std::uint8_t> Hexa_OpérandeATrait);
    void SF_InsertionLigneORG(const QString& S02_AdresseORG);
    void SH_ImpressionLigneEntêteFicRésultat(const QString& Var1, const QString& Var2,
                                             const QString& Var3, const QString& Var4);
    void SN_ImpressFormatLigne(ListingDesassemblage& Numfic, const QString& TxPremCarParLigne);

    // The four option boxes, A to D.
    std::array<platform::CheckBox*, 4> optionsAaD();
    // A lamp of phase 1 to 3 lit, or all of them dark.
    void allumerLampe(int Phase);
    void eteindreLampes();
    bool lampeAllumee(int Phase);
    // The orange box shows the last characters read, or goes away.
    void afficherDerniersCarLus();
    void masquerDerniersCarLus();

    // ---- controls (the lists and the return controls are the frame's) ----
    // The hidden label that holds the chosen file's path: only its text counts.
    platform::TextBox& lblChemFicADésassembler = CheminChoisi;
    platform::TextBox txt_SaisieAdresseImplantation;
    platform::CommandButton cmdLancementDésassemblage;
    platform::CheckBox chk_SansValeursRegistresCommentaires;
    platform::CheckBox chk_AvecTableauEnFinDeListing;
    platform::CheckBox chk_AvecImpEnsembleErreurFinListing;
    platform::CheckBox chk_AvecImpFormatLignefinListing;
    platform::Shape Led_Phase_1, Led_Phase_2, Led_Phase_3;
    platform::Label lbl_Texte_Phase1, lbl_Texte_Phase2, lbl_Texte_Phase3;
    platform::Label lbl_Affich_Ligne_Traitée;
    platform::TextBox txt_AffTrenteDerniersCarLue;
    platform::Label lbl_AffTrenteDerniersCarLue;

    // ---- form-level state of a run ----
    std::int32_t CompteurLignesDesass = 0;
    LigneDesassemblage LigneEnCours;
    TexteListing Commentaire;
    DerniersCaracteres DerniersCarLus;
    QString CheminFicEntree;
    QString CheminFicResultat;
    QString NomFicResultat;
    QString CheminFicLect02;
    // The input as read by the check, its bytes; pass 1 reads the same.
    QByteArray TexteEntree;
    // The pass-1 listing, which pass 1 writes and pass 2 reads, in memory for the whole run;
    // the temporary file of pass 2 while pass 2 and the end tables write it (the run owns
    // both).
    ListingDesassemblage* NumFicPasse1 = nullptr;
    ListingDesassemblage* NumFicPasse2 = nullptr;
    RegistresSimules Registres;
    TableConstantes TabConst;
    TablesBranchement Branchements;

    // ---- working values of a run ----
    QString AdresseDeDepart;
    QString Horodatage;
    QString DateLisible;
    // The addresses at which pass 1 wrote a line: the lines a label can stand on.
    EnsembleAdresses AdressesDesLignes;
    // The RTS and RTI lines of pass 1, each followed by its separator in pass 2.
    std::int32_t NbLignesRetour = 0;
    // The lines of comment alone pass 2 may still number: beyond, only the statements
    // are, so that the listing numbers no more lines than the assembler reads.
    std::int32_t CommentairesNumerotables = 0;
    // The targets at which a line stands but whose label the assembler could not hold.
    int EtiquettesNonPlacees = 0;
    // Pass 2's number of the next line into NumLigne: five digits, or "|" and four blanks
    // for a line of comment alone once no more of them may be numbered.
    void numeroDeLigne(bool CommentaireSeul);

    // True from the launch to the end of the run.
    bool& DesassemblageEnCours = TraitementEnCours;

private:
    std::pair<platform::Shape*, platform::Label*> lampe(int Phase);
};

} // namespace olbrask
