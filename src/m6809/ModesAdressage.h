#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace olbrask {

namespace m6809 {

// The addressing modes. The first seven are the modes of the instruction table; an
// extended indirect operand is looked up as indexed, and a directive has no opcode.
enum class Mode : std::uint8_t {
    Inherent,
    Immediat,
    Direct,
    Etendu,
    Indexe,
    RelatifCourt,
    RelatifLong,
    IndexeIndirectEtendu,
    DirectiveAssemblage,
};
inline constexpr std::size_t NbModesDesInstructions = 7;
inline constexpr std::size_t NbModes = 9;

} // namespace m6809

// The names of the modes, held in ModeAdressage and compared as exact texts everywhere.
namespace mode {

inline const QString Inherent = QStringLiteral("Inhérent");
inline const QString Immediat = QStringLiteral("Immédiat");
inline const QString Direct = QStringLiteral("Direct");
inline const QString Etendu = QStringLiteral("Etendu");
inline const QString Indexe = QStringLiteral("Indexé");
inline const QString IndexeIndirectEtendu = QStringLiteral("Indexé Indirect Etendu");
inline const QString RelatifCourt = QStringLiteral("Relatif Court");
inline const QString RelatifLong = QStringLiteral("Relatif Long");
inline const QString DirectiveAssemblage = QStringLiteral("Directive Assemblage");

} // namespace mode

namespace m6809 {

namespace detail {
inline constexpr std::array<const QString*, NbModes> NomsDesModes{&mode::Inherent,
                                                                  &mode::Immediat,
                                                                  &mode::Direct,
                                                                  &mode::Etendu,
                                                                  &mode::Indexe,
                                                                  &mode::RelatifCourt,
                                                                  &mode::RelatifLong,
                                                                  &mode::IndexeIndirectEtendu,
                                                                  &mode::DirectiveAssemblage};
} // namespace detail

// The name of a mode: the shared text itself, which the slots take without a copy.
inline const QString& F_NomDuMode(Mode M) {
    return *detail::NomsDesModes[static_cast<std::size_t>(M)];
}

// The mode of a name, compared exactly; nothing for any other text. A name shared from
// the texts above is known by its characters' place before any comparison.
inline std::optional<Mode> F_ModeDuNom(QStringView Nom) {
    for (std::size_t i = 0; i < NbModes; ++i)
        if (detail::NomsDesModes[i]->constData() == Nom.data() &&
            detail::NomsDesModes[i]->size() == Nom.size())
            return static_cast<Mode>(i);
    for (std::size_t i = 0; i < NbModes; ++i)
        if (*detail::NomsDesModes[i] == Nom) return static_cast<Mode>(i);
    return std::nullopt;
}

} // namespace m6809

} // namespace olbrask
