#pragma once

#include "ModuleCommun.h"
#include "platform/Controls.h"

#include <QString>
#include <functional>
#include <vector>

namespace olbrask {

// What the main window relies on from each tool window, one row per window: its
// titles, the stored directory its lists open on, the message that ends the program when
// that directory cannot be reached and the message of a drive that cannot be read.
struct DescriptionFenetreOutil {
    QString Nom;
    QString SuffixeTitre; // TitreFenetre := NumVersion + this
    QString QueueCaption; // the last words of the caption
    // The caption joins NumVersion, TitreLogiciel, IdentAuteur and the last words without
    // blanks; else NumVersion, a blank, TitreLogiciel, a blank and the last words.
    bool CaptionAvecAuteur = false;
    QString ModuleCommun::*Repertoire; // nullptr: no lists
    QString CodeEchecRepertoire;       // empty: an unreachable directory is passed over
    QString CodeEchecLecteur;          // "A053", "D060", ...
    QString TexteNumeroErreur = QStringLiteral("erreur n°  "); // what stands before the number
};

const std::vector<DescriptionFenetreOutil>& descriptionsFenetresOutils();
// nullptr for a name that is no tool window.
const DescriptionFenetreOutil* descriptionFenetreOutil(const QString& Nom);

// What every tool window shares: its titles and its load step, its message boxes, the
// redraw before events run, its return controls and the refusal to go while a job of
// the window runs.
class CadreFenetreOutil {
public:
    explicit CadreFenetreOutil(const DescriptionFenetreOutil& description);
    virtual ~CadreFenetreOutil() = default;
    CadreFenetreOutil(const CadreFenetreOutil&) = delete;
    CadreFenetreOutil& operator=(const CadreFenetreOutil&) = delete;

    void Form_Load();
    // Both unload the window and show the main window, unless a job runs.
    void cmdRetourFrmPrinc_Click();
    void Image3_Click();

    // The text into MessageFenetre, then in a box under the window's title.
    void afficherMessage(const QString& Texte, int Style);
    // The state drawn again.
    void redessiner();
    // The state drawn again, then the pending events run.
    void rafraichir();
    // What the window shows of the disk read again; nothing here (the window has no lists).
    virtual void relireListes() {}

    const DescriptionFenetreOutil& Description;
    QString TitreFenetre;
    QString MessageFenetre;
    QString Caption;
    platform::CommandButton cmdRetourFrmPrinc;
    platform::Image Image3;

    // True while a job of the window runs: the window may not go meanwhile.
    bool TraitementEnCours = false;

    // Set by the view: draws the state again.
    std::function<void()> Redessiner;
};

} // namespace olbrask
