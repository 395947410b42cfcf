#pragma once

#include <QStringView>
#include <span>
#include <string_view>

namespace olbrask {

// The 6809's 101 instruction and 38 branch mnemonics, then the 17 directives.
std::span<const std::u16string_view> listeMnemoniques();
// The 35 mnemonics of the inherent mode, all in the list above.
std::span<const std::u16string_view> listeMnemoniquesInherents();

// True when the text, without its blanks at both ends, is one of the list's names,
// case and all.
bool dansListe(std::span<const std::u16string_view> Liste, QStringView Texte);

} // namespace olbrask
