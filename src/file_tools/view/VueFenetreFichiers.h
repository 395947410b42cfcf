#pragma once

#include "platform/Controls.h"
#include "platform/widgets/Refreshers.h"
#include "platform/widgets/RefusFermeture.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace olbrask::platform {
class TextBoxWidget;
}

namespace olbrask {

class FenetreFichiers;

// What the views of the three file-utility windows share: the fixed window in the
// window's colours, the drive, directory and file lists, the return button, the
// heading and the program's name, and the redraw after every handler. While a job
// runs the window stays until the job returns.
class VueFenetreFichiers : public QWidget, public platform::RefusFermeture {
public:
    VueFenetreFichiers(FenetreFichiers& Fenetre, QSize Taille);

    // Brings every control in line with the state after a handler ran.
    void refresh();
    bool fermetureRefusee() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

    // Runs a handler at the event boundary, then redraws.
    void handle(const std::function<void()>& handler);
    // The three lists at their places, the file list in its font.
    void construireListes(QRect Lecteur, QRect Repertoire, QRect Fichiers,
                          const QFont& PoliceFichiers);
    // The heading at the left; against the right edge the program's name, the picture
    // at the top right and the return button.
    void construireEntete(const QString& Titre, platform::Image& Image, const QString& Ressource,
                          std::function<void()> Handler);
    // A picture that answers a click with the handler.
    void construireImage(platform::Image& Image, const QString& Ressource, QRect Place,
                         std::function<void()> Handler);
    // A picture of the decoration only.
    void construireDecor(const QString& Ressource, QRect Place);
    // A text box in the window's input colours.
    platform::TextBoxWidget* construireSaisie(platform::TextBox& Boite, QRect Place,
                                              const QFont& Police,
                                              std::function<void()> Change = {});
    // A label drawn from its state.
    QLabel* construireEtiquette(platform::Label& Etiquette, QRect Place, const QFont& Police);
    QWidget* bouton(platform::CommandButton& Bouton, QRect Place, std::function<void()> Click);

    platform::Refreshers refreshers_;

private:
    FenetreFichiers& fenetre_;
};

} // namespace olbrask
