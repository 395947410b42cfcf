#pragma once

#include <QString>

namespace olbrask {

// The data of an FCB (one byte per item) or FDB (one word per item) operand: at most
// 10 items separated by commas, NbDonneesFCB_FDB items and CodesHexaDonnees, their
// bytes as hexadecimal digits (both emptied on entry). mnemonique "FCB" or any other
// text for FDB; mode "SC" looks names up in the tables, any other mode gives them 00.
// The first error (S0701 to S0721, or an expression's error followed by S0721) ends
// the call, keeping the bytes of the items before it.
void S_CodesHexaDonneesFCB_FDB(const QString& adresse, const QString& mnemonique,
                               const QString& operande, const QString& mode);

} // namespace olbrask
