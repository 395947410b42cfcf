#include "FenetresOutils.h"

#include "asm_passes/frm_Affich_Assembleur.h"
#include "asm_passes/view/AssembleurView.h"
#include "disasm/frm_Affich_Desassembleur.h"
#include "disasm/view/DesassembleurView.h"
#include "shell/view/ToolWindowFrameView.h"
#include "shell/view/ToolWindows.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void enregistrerFenetresOutils(ToolWindows& fenetres) {
    // One line per tool window: the window's name and the factory of its view. A
    // window not built yet opens as the shared frame.
    fenetres.enregistrer(u"frm_Affich_Fic_En_Hexa"_s,
                         cadreFenetreOutil(u"frm_Affich_Fic_En_Hexa"_s));
    fenetres.enregistrer(u"frm_Affich_Trait_Fic_S1S9"_s,
                         cadreFenetreOutil(u"frm_Affich_Trait_Fic_S1S9"_s));
    fenetres.enregistrer(u"frm_Affich_Désassembleur"_s,
                         fabriqueFenetreOutil<frm_Affich_Désassembleur, DesassembleurView>());
    fenetres.enregistrer(u"frm_Affich_Assembleur"_s,
                         fabriqueFenetreOutil<frm_Affich_Assembleur, AssembleurView>());
    fenetres.enregistrer(u"frm_Trait_Sur_Fichiers"_s,
                         cadreFenetreOutil(u"frm_Trait_Sur_Fichiers"_s));
    fenetres.enregistrer(u"frm_Affich_Fichier_Aide"_s,
                         cadreFenetreOutil(u"frm_Affich_Fichier_Aide"_s));
}

} // namespace olbrask
