#pragma once

#include <QString>

namespace olbrask {

// The register values that the disassembler follows through the instructions, as
// hexadecimal text (2 or 4 digits); blank before the first instruction of a run.
struct RegistresSimules {
    QString A, B, D, X, Y, DP;
    // The direct page the program first sets; blank until then.
    QString DPReference;

    void blanchir() { *this = RegistresSimules(); }
};

} // namespace olbrask
