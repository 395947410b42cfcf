#pragma once

#include "FenetreFichiers.h"
#include "platform/Controls.h"

#include <optional>

namespace olbrask {

// The S1/S9 conversion window's state and handlers, apart from its view.
class frm_Affich_Trait_Fic_S1S9 : public FenetreFichiers {
public:
    frm_Affich_Trait_Fic_S1S9();

    // The frame's load step, then "16" bytes a record.
    void Form_Load();
    void cmdTraitFicTxtEnS1S9_Click();
    void cmdTraitFicTxtS1S9EnTxt_Click();
    void txtAdrsImplantationDépart_Change();

    // The shared lists and path box under this window's names.
    platform::DriveList& drvS1S9ChoixLecteur = drvChoixLecteur;
    platform::DirectoryList& dirS1S9ChoixRépertoire = dirChoixRépertoire;
    platform::FileList& filS1S9ChoixFichier = filChoixFichier;
    platform::TextBox& txtS1S9ChemFicATraiter = CheminChoisi;

    platform::TextBox txtAdrsImplantationDépart;
    platform::TextBox txtTailleSegmentEnOctets;
    platform::CommandButton cmdTraitFicTxtEnS1S9;
    platform::CommandButton cmdTraitFicTxtS1S9EnTxt;

private:
    // The path box's text as chosen, or nothing after the box when it holds only blanks.
    std::optional<QString> entreeChoisie(const QString& SansFichier);
    // The start address, then the size, as their checks leave them, or false after a box.
    bool lireAdresse(int& Adresse);
    bool lireTaille(int& Taille);
    void refuser(const QString& Message);
    // M014, under a title of its own.
    void refuserAdresseTropLongue();
};

} // namespace olbrask
