#pragma once

#include "FenetreFichiers.h"
#include "platform/Controls.h"

namespace olbrask {

// The hexadecimal viewer's state and handlers, apart from its view: a file clicked in
// the list is shown as text and as a dump of 16 bytes a line.
class frm_Affich_Fic_En_Hexa : public FenetreFichiers {
public:
    frm_Affich_Fic_En_Hexa();

    // The file choice, then both views of the file.
    void filChoixFichier_Click() override;

    // The hidden label that holds the chosen file's path: only its text counts.
    platform::TextBox& lblChemFicATraiter = CheminChoisi;
    platform::TextBox txtAffichFicATraiter;
    platform::TextBox txtAffichBinaire;
    platform::Label lbl_AffichMessInfo;

private:
    void afficherFichier();
};

} // namespace olbrask
