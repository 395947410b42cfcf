#pragma once

#include <QStringView>
#include <optional>

namespace olbrask {

// A size code of the opcode table (CodeLongueurInstr) read once: "1" to "4" bytes in
// all, or "2+" / "3+", the bytes before the offset of an indexed operand.
struct LongueurInstruction {
    int octets = 0;
    bool indexe = false;
};

// Nothing for any other text, as the code left empty by a lookup that failed.
inline std::optional<LongueurInstruction> F_LongueurInstruction(QStringView Code) {
    const qsizetype n = Code.size();
    if (n != 1 && n != 2) return std::nullopt;
    const int octets = Code[0].unicode() - u'0';
    if (n == 1) {
        if (octets < 1 || octets > 4) return std::nullopt;
        return LongueurInstruction{octets, false};
    }
    if (Code[1] != u'+' || (octets != 2 && octets != 3)) return std::nullopt;
    return LongueurInstruction{octets, true};
}

} // namespace olbrask
