#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

class LigneDesassemblage;

// The errors of a disassembly go to the shared error table while it has room. A data-heavy
// program can hold more than its entries: those beyond are only counted, their lines and
// bytes staying in the listing, and the run goes on.
void noterErreur(QStringView NumLigne, QStringView Adresse, const QString& Message);
// The same, at the number and address of a line.
void noterErreur(const LigneDesassemblage& Ligne, const QString& Message);
// The errors of the run that the table could not hold.
std::int32_t erreursHorsTable();
// All the errors of the run, in the table or beyond it.
std::int32_t erreursDuDesassemblage();
// A run starts with none.
void oublierErreurs();

} // namespace olbrask
