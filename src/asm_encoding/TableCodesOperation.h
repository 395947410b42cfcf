#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

namespace olbrask {

// One mnemonic of the 6809 with its opcode in each addressing mode, as the published
// opcode map gives them: 2 hexadecimal digits on page 1, 4 on pages 2 and 3 (prefix
// 10 or 11 first); empty where the mnemonic has no such mode.
struct LigneCodesOperation {
    std::u16string_view mnemonique;
    std::u16string_view inherent;
    std::u16string_view immediat;
    std::u16string_view direct;
    std::u16string_view etendu;
    std::u16string_view indexe;
    std::u16string_view relatifCourt;
    std::u16string_view relatifLong;
    int octetsImmediat; // bytes of the immediate operand (2 for the 16-bit registers)
};

// The 139 mnemonics in alphabetical order.
std::span<const LigneCodesOperation> F_TableCodesOperation();

// The row of a mnemonic, compared exactly; nullptr for any other text.
const LigneCodesOperation* F_LigneCodesOperation(QStringView mnemonique);

// An opcode with its size code: "1" to "4" bytes in all, or "2+" / "3+" for the
// opcode bytes and the indexed postbyte before the offset bytes.
struct CodeOperationTrouve {
    QString code;
    QString longueur;
};

// The table's answer for a mnemonic and a mode, as the table keeps it; nullptr when the
// pair is not in it.
const CodeOperationTrouve* F_CodeOperationDansTable(QStringView mnemonique, QStringView mode);
// The same for the row a line already looked up (nullptr: no row).
const CodeOperationTrouve* F_CodeOperationDansTable(const LigneCodesOperation* ligne,
                                                    QStringView mode);

// The modes in the order of the table's columns, for the callers that go through them.
std::span<const QString> F_ModesDeLaTable();

} // namespace olbrask
