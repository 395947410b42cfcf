#include "frm_Principale_Ostrel_6809.h"

#include "Demarrage.h"
#include "ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void frm_Principale_Ostrel_6809::Form_Load() {
    S_InitialisationVariables();
    const ModuleCommun& m = commun();
    TitreFenetre = m.NumVersion + u" : Fenêtre Principale"_s;
    Caption = m.NumVersion + u" "_s + m.TitreLogiciel + u" "_s + m.IdentAuteur +
              u"  Fenêtre Principale"_s;
    lblAffichNumVersion.Caption = m.NumVersion;
    txt_Saisie_Adress_A_Convertir.MaxLength = 4;
    S_RechercheFichierIniAuDemarrage(TitreFenetre);
    Left = 0;
    Top = 0;
}

} // namespace olbrask
