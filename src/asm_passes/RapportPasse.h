#pragma once

#include "LigneListing.h"
#include "TableauSymboles.h"

#include <QString>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// The pieces of the report that passes 1 and 2 write at the end of their files.
// Every line begins with "|", so a later pass skips them.

// A line in place of a statement whose handling failed: a bar of "#", the zones in
// their columns, the message of the line in hand (MessageErreurEnCours), a bar. The
// message is then cleared.
void S_EcritureBlocErreur(platform::TextWriter& Fichier, const QString& NumLigne,
                          const ZonesLigne& Zones);

// "|", "|", the bar of the code, the program's banner, the date of the phase, the
// chosen directory and file.
void S_EcritureEnTeteRapport(platform::TextWriter& Fichier, const QString& Code,
                             const QString& Phase, const QString& Repertoire,
                             const QString& NomFichier);

// The constant table and the label table as they stand in the module record.
void S_EcritureTableauxSymboles(platform::TextWriter& Fichier, CellulesTableau& Cellules,
                                const QString& CodeConstantes, const QString& CodeEtiquettes);

// The bar of the code, the count of errors, then every recorded error.
void S_EcritureListeErreurs(platform::TextWriter& Fichier, const QString& Code,
                            const QString& Phase);

// "|" followed by 150 "_" after the code: the bar that opens each block.
QString barreBloc(const QString& Code);

// The first ten errors as the closing box lists them, with the note when there are
// more; AvecAdresse adds each error's address.
QString listeDixPremieresErreurs(bool AvecAdresse);

// The box of pass 1 or 2 ending with errors: its code, the reading ("première",
// "seconde"), the phase ("1 / 3"), the count and the first ten errors as above.
QString messageFinAvecErreurs(const QString& Code, const QString& Lecture, const QString& Phase,
                              bool AvecAdresse);

} // namespace olbrask
