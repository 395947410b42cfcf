#pragma once

#include "DocumentsAide.h"
#include "platform/Controls.h"
#include "shell/CadreFenetreOutil.h"

#include <QString>

namespace olbrask {

// The help window's state and handlers, apart from its view. The shared tool-window
// frame gives it its titles and its return button and icon.
class frm_Affich_Fichier_Aide : public CadreFenetreOutil {
public:
    frm_Affich_Fichier_Aide();

    void Form_Load();
    void cmdDocAssembleur_Click();
    void cmdDocDésassembleur_Click();
    void cmdDocNormeS1S9_Click();
    void cmdDocTraitFichier_Click();
    // Each icon of the top row does what the button on its right does.
    void Image2_Click();
    void Image5_Click();
    void Image12_Click();
    void Image9_Click();
    void cmd_ImpressAffichAideEnCours_Click();

    QString NomDocEnCours;
    QString TexteAideEnCours;

    platform::Image Image2;
    platform::CommandButton cmdDocAssembleur;
    platform::Image Image5;
    platform::CommandButton cmdDocDésassembleur;
    platform::Image Image12;
    platform::CommandButton cmdDocNormeS1S9;
    platform::Image Image9;
    platform::CommandButton cmdDocTraitFichier;
    // What the user types lands in its Text; nothing of it is kept or exported.
    platform::TextBox txtAffichFichierAide;
    platform::Image Image1; // no action
    platform::CommandButton cmd_ImpressAffichAideEnCours;
    platform::Label Label1;

    // ---- read by the view ----
    // Counts the times the box was given a new content: the view then shows it from its
    // first line, even when it is the same text again.
    int RemplacementsTexte = 0;
    // Set by a document handler; the view gives the box the focus and clears it.
    bool FocusTexteDemande = false;

private:
    // The load step's part and the document handlers' one: the document's tag and text,
    // and the box's content replaced by it.
    void remplacerDocument(DocumentAide Document);
    void S_AfficheDocument(DocumentAide Document);
};

} // namespace olbrask
