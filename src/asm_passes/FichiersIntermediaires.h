#pragma once

#include "platform/TextFiles.h"

namespace olbrask {

class frm_Affich_Assembleur;

// The pass-1 and pass-2 files of a run, held in memory: pass 2 reads the first from
// its bytes, pass 3 the second. A complete assembly drops them; any other ending puts
// them on disk beside the source, as the report of the run that stopped.
struct FichiersIntermediaires {
    platform::TextWriter Lect01;
    platform::TextWriter Lect02;

    // What is still held goes to disk, without a word: the end of a run that no
    // step of its own ended (the end of the program while it runs). A file its pass
    // had not finished is dropped, the earlier one kept.
    void ecrireEnAttente();
    // The file, once its pass finished it, put on disk; one still open is dropped.
    static platform::FileError ecrire(platform::TextWriter& Fichier);
    // A complete assembly: the temporary files go, nothing reaches the disk.
    void abandonner();
};

// The files still held put on disk, before the box that ends the run; a file that
// cannot be written whole is told with the code of its pass (A151, A250). False
// after such a box.
bool S_EcritureFichiersIntermediaires(frm_Affich_Assembleur& Fenetre);

} // namespace olbrask
