#pragma once

#include <cstdint>

namespace olbrask {

class frm_Affich_Désassembleur;

// The target of a decoded branch or jump at the address into the line's branch column and
// the branch tables, and the note of a mnemonic the opcode table names by the first of
// two names; a short branch whose offset is not one byte records D017.
void noterBranchement(frm_Affich_Désassembleur& f, std::int32_t Adresse);

// The label prefixes, which tell the kind of the first instruction that reached a target.
// The assembler admits no "$" in a label: "_" stands in its place.
inline constexpr char PrefixeBranchement[] = "E0_Branch__";

} // namespace olbrask
