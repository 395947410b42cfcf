#pragma once

#include "ResultatTraitement.h"
#include "shell/CadreAvecListes.h"

#include <QString>
#include <functional>

namespace olbrask {

// What the three file-utility windows share on the frame with lists: the drive list set
// on the directory's drive at load, and jobs that end with their closing box.
class FenetreFichiers : public CadreAvecListes {
public:
    explicit FenetreFichiers(const QString& NomFenetre);

    // The frame's load step; the drive list then shows the directory's drive.
    void Form_Load();

    // The output the last job wrote, empty when it wrote none.
    QString CheminSortie;

protected:
    // Runs a job from its first file to its end as the frame runs them, then shows its
    // closing box.
    void executer(bool Sablier, const std::function<ResultatTraitement()>& Job);
};

} // namespace olbrask
