#pragma once

#include <QString>

namespace olbrask {

// Refuses a label named as a register, a mnemonic of the opcode table or a directive
// that the assembler processes: records S1401 (address four blanks). Writes nothing
// for any other name, the empty name included.
void S_VerifNomEtiquetteNonReserve(const QString& nom);

} // namespace olbrask
