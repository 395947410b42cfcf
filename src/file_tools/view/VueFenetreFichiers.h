#pragma once

#include "platform/Controls.h"
#include "shell/view/VueFenetreOutil.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QLabel;

namespace olbrask::platform {
class TextBoxWidget;
}

namespace olbrask {

class FenetreFichiers;

// What the views of the three file-utility windows share on the tool-window view: the
// window's colours, the lists, the heading with the program's name and the return
// button, and the look of their buttons and boxes.
class VueFenetreFichiers : public VueFenetreOutil {
public:
    VueFenetreFichiers(FenetreFichiers& Fenetre, QSize Taille);

protected:
    // The three lists at their places, the file list in its font.
    void construireListes(QRect Lecteur, QRect Repertoire, QRect Fichiers,
                          const QFont& PoliceFichiers);
    // The heading at the left; against the right edge the program's name, the picture
    // at the top right and the return button.
    void construireEntete(const QString& Titre, platform::Image& Image, const QString& Ressource,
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

private:
    FenetreFichiers& fenetre_;
};

} // namespace olbrask
