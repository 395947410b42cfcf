#pragma once

namespace olbrask {

class frm_Affich_Désassembleur;

// The end of the final listing in the temporary file: the legend, the table of the
// errors and the branch tables when their options are ticked, then the trailer with the
// closing message, which goes into MessageFenetre. Every line begins with "|".
void ecrireTablesFinListing(frm_Affich_Désassembleur& f);

} // namespace olbrask
