#pragma once

#include <QString>
#include <cstdint>

namespace olbrask {

// The register values that the disassembler follows through the instructions. Each is
// blank before the first instruction of a run and zero from then on; the tracker reads
// and writes them as numbers and shows them as hexadecimal text (2 or 4 digits).
struct RegistresSimules {
    bool vides = true;
    int A = 0, B = 0, D = 0, X = 0, Y = 0, DP = 0;
    // The direct page the program first sets; blank until then.
    QString DPReference;

    void blanchir() { *this = RegistresSimules(); }
};

} // namespace olbrask
