#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

namespace olbrask {

// One operation code of the published 6809 opcode map: its key (2 digits on page 1,
// 4 on the pages of the prefixes 10 and 11), its mnemonic, the name of its mode and its
// size code ("1" to "4", "2+" or "3+" for the indexed forms).
struct LigneCodeDecodage {
    std::u16string_view code;
    std::u16string_view mnemonique;
    const QString* mode;
    std::u16string_view taille;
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
// The same for a code already read as a number (its key, for S0401, in its digits).
const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(int Code, QStringView AdresseInstr);

} // namespace olbrask
