#pragma once

#include <QString>

namespace olbrask {

// How a job ended: the box its window shows, and the output it wrote beside its
// input (empty when it wrote none).
struct ResultatTraitement {
    QString Message;
    int Style = 0;
    QString CheminSortie;
};

} // namespace olbrask
