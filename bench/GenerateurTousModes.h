#pragma once

#include <QByteArray>

namespace olbrask::bench {

// A source of about the given number of lines (the END line included): blocks that hold
// every 6809 instruction in every addressing mode, each at other addresses with labels
// of its own.
QByteArray sourceTousModes(int lignes);

} // namespace olbrask::bench
