#pragma once

#include <QString>
#include <vector>

namespace olbrask {

inline const QString NomFenetrePrincipale = QStringLiteral("frm_Principale_Ostrel_6809");

// What the windows ask of each other, by window name: the main window loads and
// shows a tool window, a tool window unloads itself and shows the main window.
class Navigation {
public:
    virtual ~Navigation() = default;
    // Loads the window when it is not loaded yet (its load step runs then only) and
    // shows it, modeless and in front.
    virtual void Show(const QString& NomFenetre) = 0;
    // Unloads the window: its state is lost; the next Show loads it again.
    virtual void Unload(const QString& NomFenetre) = 0;
};

// Keeps every request, in order.
class RecordingNavigation : public Navigation {
public:
    struct Demande {
        enum Genre { Show, Unload } genre;
        QString NomFenetre;
        friend bool operator==(const Demande&, const Demande&) = default;
    };
    void Show(const QString& NomFenetre) override;
    void Unload(const QString& NomFenetre) override;

    std::vector<Demande> demandes;
};

// The navigation the running program uses; a silent recorder until one is set.
Navigation& navigation();
void setNavigation(Navigation* navigation);

// The return controls of every tool window: unload it, show the main window.
void RetourFenetrePrincipale(const QString& NomFenetreOutil);

} // namespace olbrask
