#include "TableCodesOperation.h"

#include "m6809/Instructions.h"
#include "platform/Hexa.h"

#include <array>

namespace olbrask {

namespace {

constexpr std::array<char16_t, 4> chiffresDuCode(int code, int octets) {
    std::array<char16_t, 4> c{};
    hexa::ecrireChiffres(c.data(), static_cast<std::uint32_t>(code), 2 * octets);
    return c;
}

// The rows, made when the program is compiled from the instructions of the same rank.
constexpr auto Table = [] {
    std::array<LigneCodesOperation, m6809::Instructions.size()> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const m6809::Instruction& instr = m6809::Instructions[i];
        t[i] = {instr.mnemonique, instr.mode, chiffresDuCode(instr.code, instr.octetsCode()),
                static_cast<std::uint8_t>(2 * instr.octetsCode()), m6809::F_CodeLongueur(instr)};
    }
    return t;
}();

QString texteDuTableau(std::u16string_view texte) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(texte.data()),
                                static_cast<qsizetype>(texte.size()));
}

// The answer of each row, over the table's own characters: the slots that take them
// share no counted data.
const CodeOperationTrouve& reponse(std::size_t rang) {
    static const std::array<CodeOperationTrouve, Table.size()> reponses = [] {
        std::array<CodeOperationTrouve, Table.size()> r;
        for (std::size_t i = 0; i < Table.size(); ++i)
            r[i] = {texteDuTableau(Table[i].code()), texteDuTableau(Table[i].longueur)};
        return r;
    }();
    return reponses[rang];
}

} // namespace

std::span<const LigneCodesOperation> F_TableCodesOperation() {
    return Table;
}

const CodeOperationTrouve* F_CodeOperationDansTable(const m6809::FicheMnemonique* fiche,
                                                    QStringView mode) {
    if (!fiche) return nullptr;
    std::optional<m6809::Mode> m = m6809::F_ModeDuNom(mode);
    if (m == m6809::Mode::IndexeIndirectEtendu) m = m6809::Mode::Indexe;
    const m6809::Instruction* instr = m ? fiche->instruction(*m) : nullptr;
    if (!instr) return nullptr;
    return &reponse(static_cast<std::size_t>(instr - m6809::Instructions.data()));
}

} // namespace olbrask
