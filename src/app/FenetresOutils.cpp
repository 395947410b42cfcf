#include "FenetresOutils.h"

#include "asm_passes/frm_Affich_Assembleur.h"
#include "asm_passes/view/AssembleurView.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "disasm/view/DesassembleurView.h"
#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "file_tools/view/AffichHexaView.h"
#include "file_tools/view/S1S9View.h"
#include "file_tools/view/TraitSurFichiersView.h"
#include "help/frm_Affich_Fichier_Aide.h"
#include "help/view/AideView.h"
#include "shell/view/ToolWindows.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void enregistrerFenetresOutils(ToolWindows& fenetres) {
    // One line per tool window: the window's name and the factory of its view.
    fenetres.enregistrer(u"frm_Affich_Fic_En_Hexa"_s,
                         fabriqueFenetreOutil<frm_Affich_Fic_En_Hexa, AffichHexaView>());
    fenetres.enregistrer(u"frm_Affich_Trait_Fic_S1S9"_s,
                         fabriqueFenetreOutil<frm_Affich_Trait_Fic_S1S9, S1S9View>());
    fenetres.enregistrer(u"frm_Affich_Désassembleur"_s,
                         fabriqueFenetreOutil<frm_Affich_Désassembleur, DesassembleurView>());
    fenetres.enregistrer(u"frm_Affich_Assembleur"_s,
                         fabriqueFenetreOutil<frm_Affich_Assembleur, AssembleurView>());
    fenetres.enregistrer(u"frm_Trait_Sur_Fichiers"_s,
                         fabriqueFenetreOutil<frm_Trait_Sur_Fichiers, TraitSurFichiersView>());
    fenetres.enregistrer(u"frm_Affich_Fichier_Aide"_s,
                         fabriqueFenetreOutil<frm_Affich_Fichier_Aide, AideView>());
}

} // namespace olbrask
