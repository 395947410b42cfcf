/*
 * Builds the parts shared by the file-utility windows as child widgets and binds them to the state
 * in a FenetreFichiers. Widgets that show state are registered with refreshers_, while fixed texts
 * and decoration are set up once. Clicks and text changes pass through handle, which runs the
 * handler and then refresh, so a handler only has to change the state.
 */
#include "VueFenetreFichiers.h"

#include "file_tools/FenetreFichiers.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/Decoration.h"
#include "platform/widgets/FileListWidgets.h"
#include "platform/widgets/HandlerBoundary.h"
#include "platform/widgets/Polices.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

VueFenetreFichiers::VueFenetreFichiers(FenetreFichiers& Fenetre, QSize Taille)
    : QWidget(nullptr, platform::FixedWindowFlags), fenetre_(Fenetre) {
    setFixedSize(Taille);
    platform::applyColours(*this, Jaune, SarcelleSombre);
    // Lets the state ask for a redraw itself, without waiting for a handler to return. The
    // callback holds this, so it may be called only while the view exists.
    fenetre_.Redessiner = [this] { refresh(); };
}

void VueFenetreFichiers::refresh() {
    setWindowTitle(fenetre_.Caption);
    refreshers_.run();
}

bool VueFenetreFichiers::fermetureRefusee() const {
    // Read afresh at each call, so the answer changes as soon as the state's flag does.
    return fenetre_.TraitementEnCours;
}

void VueFenetreFichiers::closeEvent(QCloseEvent* event) {
    traiterFermeture(event);
}

void VueFenetreFichiers::handle(const std::function<void()>& handler) {
    platform::guarded(handler);
    // Must follow the handler, since the widgets are redrawn from the state it leaves behind.
    refresh();
}

void VueFenetreFichiers::construireListes(QRect Lecteur, QRect Repertoire, QRect Fichiers,
                                          const QFont& PoliceFichiers) {
    // The helper gets refreshers_ and a plain refresh callback, so the lists join the same redraw
    // as the other controls. The rectangles go in the order drive, directory, files.
    const platform::ToolWindowLists listes = platform::placeToolWindowLists(
        this, fenetre_.drvChoixLecteur, fenetre_.dirChoixRépertoire, fenetre_.filChoixFichier,
        {Lecteur, Repertoire, Fichiers}, Jaune, SarcelleSombre, refreshers_, [this] { refresh(); });
    listes.drive->setObjectName(u"drvChoixLecteur"_s);
    listes.directory->setObjectName(u"dirChoixRépertoire"_s);
    listes.files->setObjectName(u"filChoixFichier"_s);
    listes.files->setFont(PoliceFichiers);
}

QWidget* VueFenetreFichiers::bouton(platform::CommandButton& Bouton, QRect Place,
                                    std::function<void()> Click) {
    // follow hands the new widget back, so it is registered and then set up through the same
    // pointer.
    auto* widget = refreshers_.follow(new platform::ButtonWidget(Bouton, this));
    widget->setGeometry(Place);
    widget->setFont(platform::policeSansSerif(8.25));
    platform::greyButton(*widget);
    // The handler is moved into the widget's callback because the parameter ends with this call.
    widget->Clicked = [this, Click = std::move(Click)] { handle(Click); };
    return widget;
}

void VueFenetreFichiers::construireEntete(const QString& Titre, platform::Image& Image,
                                          const QString& Ressource, std::function<void()> Handler) {
    // The right-hand items are placed from this edge, so the window must already have its fixed
    // size. With a width of 800, droite is 790: the name spans 390 to 602, the picture 612 to 646
    // and the button 655 to 790.
    const int droite = width() - 10;
    platform::fixedText(this, Titre, QRect(15, 10, 400, 30), Cyan,
                        platform::policeSansSerif(14, true));
    platform::fixedText(this, u"OLBRASK"_s, QRect(droite - 400, 10, 212, 30), Jaune,
                        platform::policeSansSerif(15, true))
        ->setAlignment(Qt::AlignRight);
    construireImage(Image, Ressource, QRect(droite - 178, 8, 34, 34), std::move(Handler));
    bouton(fenetre_.cmdRetourFrmPrinc, QRect(droite - 135, 6, 135, 42), [this] {
        fenetre_.cmdRetourFrmPrinc_Click();
    })->setObjectName(u"cmdRetourFrmPrinc"_s);
}

void VueFenetreFichiers::construireImage(platform::Image& Image, const QString& Ressource,
                                         QRect Place, std::function<void()> Handler) {
    auto* image = refreshers_.follow(new platform::ImageWidget(Image, Ressource, this));
    image->setGeometry(Place);
    // With an empty Handler, Clicked stays unset and no handler is tied to the picture.
    if (Handler) image->Clicked = [this, Handler = std::move(Handler)] { handle(Handler); };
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
