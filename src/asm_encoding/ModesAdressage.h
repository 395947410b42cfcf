#pragma once

#include <QString>

// The addressing-mode names held in ModeAdressage, compared as exact texts everywhere.
namespace olbrask::mode {

inline const QString Inherent = QStringLiteral("Inhérent");
inline const QString Immediat = QStringLiteral("Immédiat");
inline const QString Direct = QStringLiteral("Direct");
inline const QString Etendu = QStringLiteral("Etendu");
inline const QString Indexe = QStringLiteral("Indexé");
inline const QString IndexeIndirectEtendu = QStringLiteral("Indexé Indirect Etendu");
inline const QString RelatifCourt = QStringLiteral("Relatif Court");
inline const QString RelatifLong = QStringLiteral("Relatif Long");
inline const QString DirectiveAssemblage = QStringLiteral("Directive Assemblage");

} // namespace olbrask::mode
