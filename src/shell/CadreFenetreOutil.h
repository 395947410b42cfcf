#pragma once

#include "ModuleCommun.h"
#include "platform/Controls.h"
#include "platform/FileLists.h"

#include <QString>
#include <vector>

namespace olbrask {

// What the main window relies on from each tool window, one row per window: its
// titles, whether its load step reads the settings file, the stored directory it
// opens on and the message that ends the program when that directory cannot be
// reached, and whether it has a return icon.
struct DescriptionFenetreOutil {
    QString Nom;
    QString SuffixeTitre; // TitreFenetre := NumVersion + this
    QString QueueCaption; // the last words of the caption
    bool LitFichierIni;
    QString ModuleCommun::*Repertoire; // nullptr: no directory
    QString CodeEchecRepertoire;       // empty: an unreachable directory is passed over
    bool AvecImage3;
};

const std::vector<DescriptionFenetreOutil>& descriptionsFenetresOutils();
// nullptr for a name that is no tool window.
const DescriptionFenetreOutil* descriptionFenetreOutil(const QString& Nom);

// One frame for every tool window that is not built yet: its captions, its load step
// and its return controls.
class CadreFenetreOutil {
public:
    explicit CadreFenetreOutil(const DescriptionFenetreOutil& description);

    void Form_Load();
    void cmdRetourFrmPrinc_Click();
    void Image3_Click();

    const DescriptionFenetreOutil& Description;
    QString TitreFenetre;
    QString MessageFenetre;
    QString Caption;
    // Opened on the stored directory by the load step.
    platform::DirectoryList dirChoixRépertoire;
    platform::CommandButton cmdRetourFrmPrinc;
    platform::Image Image3; // shown when the window has a return icon
};

} // namespace olbrask
