#pragma once

#include "shell/EnregTabSymbole.h"

#include <QString>
#include <QStringView>

namespace olbrask {

class frm_Affich_Assembleur;

constexpr int LongueurEnregTabSymbole = 20 + 3 + 4 + 3 + 5 + 2;

// A record read back into its fields.
EnregTabSymbole F_TexteEnEnregistrement(QStringView Texte);

// The end block's writing of a record file: the file of an earlier assembly is
// deleted, the file opened empty, record k written from entry k of the table, and
// the file closed. False when the file could not be opened or written whole (its
// box shown): its table is then not printed.
bool S_EcritureFicConstantes(frm_Affich_Assembleur& Fenetre);
bool S_EcritureFicEtiquettes(frm_Affich_Assembleur& Fenetre);

// The end of the record files the run wrote, which stayed in their temporary files: put in
// place when option D keeps them (a failure told in its box), else dropped.
void S_FinFichiersSymboles(frm_Affich_Assembleur& Fenetre);

} // namespace olbrask
