#pragma once

#include "m6809/FichesMnemoniques.h"
#include "m6809/ModesAdressage.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace olbrask {

// One row of the opcode table: a mnemonic in an addressing mode, its opcode as text (2
// hexadecimal digits on page 1, 4 on pages 2 and 3, the prefix 10 or 11 first) and its
// size code ("1" to "4" bytes in all, or "2+" / "3+" for the opcode bytes and the
// indexed postbyte before the offset bytes).
struct LigneCodesOperation {
    std::u16string_view mnemonique;
    m6809::Mode mode;
    std::array<char16_t, 4> chiffres;
    std::uint8_t nbChiffres;
    std::u16string_view longueur;

    constexpr std::u16string_view code() const { return {chiffres.data(), nbChiffres}; }
};

// The 277 rows, each the instruction of the same rank of the 6809's.
std::span<const LigneCodesOperation> F_TableCodesOperation();

// An opcode with its size code, as the lookups hand them to the module record.
struct CodeOperationTrouve {
    QString code;
    QString longueur;
};

// The table's answer for the card of a mnemonic (nullptr: no card) and a mode name
// ("Indexé Indirect Etendu" is looked up as "Indexé"); nullptr when the pair is not in it.
const CodeOperationTrouve* F_CodeOperationDansTable(const m6809::FicheMnemonique* fiche,
                                                    QStringView mode);

} // namespace olbrask
