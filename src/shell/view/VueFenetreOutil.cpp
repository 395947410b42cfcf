#include "VueFenetreOutil.h"

#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/HandlerBoundary.h"
#include "shell/CadreAvecListes.h"

#include <QCloseEvent>
#include <QTimer>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

VueFenetreOutil::VueFenetreOutil(CadreFenetreOutil& Cadre, QSize Taille, platform::Rgb Texte,
                                 platform::Rgb Fond)
    : QWidget(nullptr, platform::FixedWindowFlags), cadre_(Cadre), texte_(Texte), fond_(Fond) {
    setFixedSize(Taille);
    platform::applyColours(*this, Texte, Fond);
    cadre_.Redessiner = [this] { refresh(); };
}

void VueFenetreOutil::refresh() {
    if (windowTitle() != cadre_.Caption) setWindowTitle(cadre_.Caption);
    refreshers_.run();
}

bool VueFenetreOutil::fermetureRefusee() const {
    return cadre_.TraitementEnCours;
}

void VueFenetreOutil::closeEvent(QCloseEvent* event) {
    traiterFermeture(event);
}

bool VueFenetreOutil::event(QEvent* event) {
    // A file written meanwhile by another window or program shows when the user comes
    // back; the lists are read once the activation is over, so that a box it brings
    // stands outside of it.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { handle([this] { cadre_.relireListes(); }); });
    return QWidget::event(event);
}

void VueFenetreOutil::handle(const std::function<void()>& handler) {
    platform::guarded(handler);
    if (!platform::programEnding()) refresh();
}

void VueFenetreOutil::construireListes(CadreAvecListes& Cadre,
                                       const platform::ToolWindowListPlaces& Places,
                                       const QFont& PoliceFichiers) {
    const platform::ToolWindowLists listes = platform::placeToolWindowLists(
        this, Cadre.drvChoixLecteur, Cadre.dirChoixRépertoire, Cadre.filChoixFichier, Places,
        texte_, fond_, refreshers_, [this] { refresh(); },
        [this, &Cadre] { handle([&Cadre] { Cadre.relireListes(); }); });
    listes.drive->setObjectName(u"drvChoixLecteur"_s);
    listes.directory->setObjectName(u"dirChoixRépertoire"_s);
    listes.files->setObjectName(u"filChoixFichier"_s);
    listes.files->setFont(PoliceFichiers);
}

platform::ButtonWidget* VueFenetreOutil::bouton(platform::CommandButton& Bouton, const QString& Nom,
                                                QRect Place, std::function<void()> Click) {
    auto* widget = refreshers_.follow(new platform::ButtonWidget(Bouton, this));
    widget->setObjectName(Nom);
    widget->setGeometry(Place);
    widget->Clicked = [this, Click = std::move(Click)] { handle(Click); };
    return widget;
}

platform::ImageWidget* VueFenetreOutil::image(platform::Image& Image, const QString& Nom,
                                              const QString& Ressource, QRect Place,
                                              std::function<void()> Click) {
    auto* widget = refreshers_.follow(new platform::ImageWidget(Image, Ressource, this));
    widget->setObjectName(Nom);
    widget->setGeometry(Place);
    if (Click) widget->Clicked = [this, Click = std::move(Click)] { handle(Click); };
    return widget;
}

void VueFenetreOutil::ordreTabulation(const QStringList& Noms) {
    std::vector<QWidget*> ordre;
    for (const QString& nom : Noms)
        ordre.push_back(findChild<QWidget*>(nom));
    platform::tabOrder(ordre);
}

} // namespace olbrask
