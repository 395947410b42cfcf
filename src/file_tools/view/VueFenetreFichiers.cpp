#include "VueFenetreFichiers.h"

#include "file_tools/FenetreFichiers.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/Decoration.h"
#include "platform/widgets/Polices.h"

#include <QIcon>
#include <QLabel>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

VueFenetreFichiers::VueFenetreFichiers(FenetreFichiers& Fenetre, QSize Taille)
    : VueFenetreOutil(Fenetre, Taille, Jaune, SarcelleSombre), fenetre_(Fenetre) {}

void VueFenetreFichiers::construireListes(QRect Lecteur, QRect Repertoire, QRect Fichiers,
                                          const QFont& PoliceFichiers) {
    VueFenetreOutil::construireListes(fenetre_, {Lecteur, Repertoire, Fichiers}, PoliceFichiers);
}

QWidget* VueFenetreFichiers::bouton(platform::CommandButton& Bouton, QRect Place,
                                    std::function<void()> Click) {
    auto* widget = VueFenetreOutil::bouton(Bouton, QString(), Place, std::move(Click));
    widget->setFont(platform::policeSansSerif(8.25));
    platform::greyButton(*widget);
    return widget;
}

void VueFenetreFichiers::construireEntete(const QString& Titre, platform::Image& Image,
                                          const QString& Ressource, std::function<void()> Handler) {
    const int droite = width() - 10;
    platform::fixedText(this, Titre, QRect(15, 10, 400, 30), Cyan,
                        platform::policeSansSerif(14, true));
    platform::fixedText(this, u"OLBRASK"_s, QRect(droite - 400, 10, 212, 30), Jaune,
                        platform::policeSansSerif(15, true))
        ->setAlignment(Qt::AlignRight);
    image(Image, QString(), Ressource, QRect(droite - 178, 8, 34, 34), std::move(Handler));
    bouton(fenetre_.cmdRetourFrmPrinc, QRect(droite - 135, 6, 135, 42), [this] {
        fenetre_.cmdRetourFrmPrinc_Click();
    })->setObjectName(u"cmdRetourFrmPrinc"_s);
}

platform::TextBoxWidget* VueFenetreFichiers::construireSaisie(platform::TextBox& Boite, QRect Place,
                                                              const QFont& Police,
                                                              std::function<void()> Change) {
    auto* saisie = refreshers_.follow(new platform::TextBoxWidget(Boite, this));
    saisie->setGeometry(Place);
    saisie->setFont(Police);
    platform::applyColours(*saisie, Jaune, Sarcelle);
    // Change is optional: without it no handler is attached to the box here.
    if (Change) saisie->Change = [this, Change = std::move(Change)] { handle(Change); };
    return saisie;
}

void VueFenetreFichiers::construireDecor(const QString& Ressource, QRect Place) {
    // Not registered with refreshers_, because no state stands behind this picture. The window
    // owns it as its parent.
    auto* decor = new QLabel(this);
    decor->setGeometry(Place);
    decor->setPixmap(QIcon(Ressource).pixmap(Place.size()));
}

QLabel* VueFenetreFichiers::construireEtiquette(platform::Label& Etiquette, QRect Place,
                                                const QFont& Police) {
    auto* label = refreshers_.follow(new platform::LabelWidget(Etiquette, this));
    label->setGeometry(Place);
    label->setFont(Police);
    return label;
}

} // namespace olbrask
