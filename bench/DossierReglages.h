#pragma once

#include <QString>

namespace olbrask::bench {

// The job's own folder for its settings, holding an empty WINDOWS folder at first: in
// memory when the host has a memory folder. Made and removed with a few system calls,
// since the job's whole process is timed.
class DossierReglages {
public:
    DossierReglages();
    ~DossierReglages();
    DossierReglages(const DossierReglages&) = delete;
    DossierReglages& operator=(const DossierReglages&) = delete;

    // Empty when the folder could not be made.
    const QString& chemin() const { return chemin_; }

private:
    QString chemin_;
};

} // namespace olbrask::bench
