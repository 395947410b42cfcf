#pragma once

#include <QStringList>

namespace olbrask {

// The twenty lines of the legend "FORMAT  D'UNE  LIGNE": what each column of a line of
// the disassembly holds, drawn from the widths of the listing line's fields.
QStringList lignesLegendeFormatLigne();

} // namespace olbrask
