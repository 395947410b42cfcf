#pragma once

#include "m6809/ModesAdressage.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <string_view>

namespace olbrask {

namespace m6809 {
struct Instruction;
}

// One operation code of the published 6809 opcode map: the code (the prefix 10 or 11 in
// the high byte on pages 2 and 3), its mnemonic (the first, for a code that has two),
// its mode, its size code ("1" to "4", "2+" or "3+" for the indexed forms) and the
// instruction of the 6809 it is.
struct LigneCodeDecodage {
    std::uint16_t code;
    std::u16string_view mnemonique;
    m6809::Mode mode;
    std::u16string_view taille;
    const m6809::Instruction* instruction;
};

// The 268 rows, in the order of their codes.
std::span<const LigneCodeDecodage> F_TableDecodageCodes();

// The row of a key, compared exactly (upper-case digits); nullptr for any other text.
const LigneCodeDecodage* F_LigneCodeDecodage(QStringView Code);

// The mnemonic, mode and size code of the code into MnemoniqueTrouve, ModeAdressage and
// CodeLongueurInstr; a code the table does not hold records S0401 and leaves the key in
// CodeOpInconnu, the three slots as they were.
void S_RechercheMnemoniqueDuCode(QStringView CodeOpATraiter, QStringView AdresseInstr);
// The same, giving the row found as well (nullptr after S0401).
const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(QStringView CodeOpATraiter,
                                                     QStringView AdresseInstr);
// The same for a code already read as a number (its key, for S0401, in its digits), at an
// address written out only for the error.
const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(int Code, std::int32_t AdresseInstr);

} // namespace olbrask
