#pragma once

#include "shell/Navigation.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace olbrask {

// Builds one tool window: runs its load step (which may end the program) and returns
// its view, ready to be shown. The view owns the window's state.
using FabriqueFenetreOutil = std::function<std::unique_ptr<QWidget>()>;

// The windows of the run, by name: the main window, always loaded, and the tool
// windows, each loaded by its factory on its first Show and kept until Unload.
class ToolWindows : public QObject, public Navigation {
public:
    explicit ToolWindows(QWidget& fenetrePrincipale);
    ~ToolWindows() override;

    void enregistrer(const QString& NomFenetre, FabriqueFenetreOutil fabrique);

    void Show(const QString& NomFenetre) override;
    void Unload(const QString& NomFenetre) override;

    // The loaded tool window of that name, or nullptr.
    QWidget* fenetreChargee(const QString& NomFenetre) const;

protected:
    // Closing a tool window from its title bar unloads it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& principale_;
    std::map<QString, FabriqueFenetreOutil> fabriques_;
    std::map<QString, std::unique_ptr<QWidget>> chargees_;
};

} // namespace olbrask
