#pragma once

#include "platform/widgets/Refreshers.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace olbrask {

class frm_Principale_Ostrel_6809;

// Draws the main window's state and forwards its events to the handlers.
class MainWindowView : public QWidget {
public:
    static constexpr int Largeur = 1320;
    static constexpr int Hauteur = 800;

    explicit MainWindowView(frm_Principale_Ostrel_6809& form, QWidget* parent = nullptr);
    ~MainWindowView() override;

    // Brings the drawing in line with the state after a handler ran.
    void refresh();
    // Lays the window out for its screen and fits it there, at the place its state gives,
    // kept inside the screen's free area: the navigation column stays within reach
    // without scrolling across; where the screen is too small the rest scrolls.
    void ajusterAEcran();

    // The cell of the memory map drawn at that index, for tests.
    QWidget* celluleCarte(int index) const;
    // The navigation buttons and their icons, on the screen: tool windows leave it free.
    QRect colonneNavigation() const;

protected:
    // Closing the main window ends the program, tool windows included.
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs a handler at the boundary, then redraws.
    void run(const std::function<void()>& handler);

    void construireNavigation();
    void construireCarte();
    void construireLegendeTarnel();
    void construireConvertisseur();
    void construireAffichages();
    void construireLedsEtChiffres();
    void placerColonne(int boutonX, int largeur);
    void disposer(int largeurUtile);
    void montrerCaseMarquee();

    frm_Principale_Ostrel_6809& form_;
    platform::Refreshers refreshers_;
    std::array<QWidget*, 64> cellules_{};
    std::vector<QWidget*> boutonsNavigation_; // top to bottom
    std::vector<QWidget*> iconesNavigation_;  // beside each button
    std::vector<QWidget*> colonneNavigation_; // the buttons and the icons beside them
    QLabel* nomProgramme_ = nullptr;          // under the column
    // The map, its legend and the board's memory, each at its place in the widest layout.
    struct PlaceDepart {
        QWidget* widget;
        QRect place;
    };
    std::vector<PlaceDepart> placesCarte_;
    std::optional<QPoint> place_;
};

} // namespace olbrask
