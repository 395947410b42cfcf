#pragma once

#include "platform/Controls.h"
#include "platform/widgets/FileListWidgets.h"
#include "platform/widgets/Refreshers.h"
#include "platform/widgets/RefusFermeture.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace olbrask {

class CadreAvecListes;
class CadreFenetreOutil;
namespace platform {
class ButtonWidget;
class ImageWidget;
} // namespace platform

// What the view of every tool window shares: the fixed window in its colours, the
// redraw of every control after each handler, the refusal to close while a job of the
// window runs, and the lists read again each time the window becomes the active one.
class VueFenetreOutil : public QWidget, public platform::RefusFermeture {
public:
    // Brings every control in line with the state after a handler ran.
    virtual void refresh();
    bool fermetureRefusee() const override;

protected:
    VueFenetreOutil(CadreFenetreOutil& Cadre, QSize Taille, platform::Rgb Texte,
                    platform::Rgb Fond);

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

    // Runs a handler at the event boundary, then redraws.
    void handle(const std::function<void()>& handler);

    // The window's three lists at their places in its colours, the file list in its font.
    void construireListes(CadreAvecListes& Cadre, const platform::ToolWindowListPlaces& Places,
                          const QFont& PoliceFichiers);
    // A button, and a picture, that run their handler when clicked.
    platform::ButtonWidget* bouton(platform::CommandButton& Bouton, const QString& Nom, QRect Place,
                                   std::function<void()> Click);
    platform::ImageWidget* image(platform::Image& Image, const QString& Nom,
                                 const QString& Ressource, QRect Place,
                                 std::function<void()> Click);
    // The Tab key goes through the controls of these names in this order.
    void ordreTabulation(const QStringList& Noms);

    platform::Refreshers refreshers_;

private:
    CadreFenetreOutil& cadre_;
    platform::Rgb texte_;
    platform::Rgb fond_;
};

} // namespace olbrask
