#pragma once

#include "app/FenetresOutils.h"
#include "shell/Navigation.h"
#include "shell/frm_Principale_Ostrel_6809.h"
#include "shell/view/MainWindowView.h"
#include "shell/view/ToolWindows.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

#include <QCoreApplication>
#include <QScreen>
#include <memory>

namespace olbrask::test {

// The program's windows as main() opens them: the main window, and the tool windows
// that it opens, beside its navigation column.
class FenetresProgramme : public ModuleTest {
protected:
    // On the test screen of that name, the main window fitted to it; else as it is built.
    void ouvrir(const QString& nomEcran = QString()) {
        applicationGraphique();
        ModuleTest::SetUp();
        drives.makeFolder('C', QStringLiteral("WINDOWS"));
        form.Form_Load();
        view = std::make_unique<MainWindowView>(form);
        fenetres = std::make_unique<ToolWindows>(*view);
        enregistrerFenetresOutils(*fenetres);
        fenetres->laisserLibre([this] { return view->colonneNavigation(); });
        setNavigation(fenetres.get());
        if (!nomEcran.isEmpty()) {
            ecran = ecranDEssai(nomEcran);
            view->setScreen(ecran);
            view->ajusterAEcran();
        }
        view->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        setNavigation(nullptr);
        fenetres.reset();
        view.reset();
        ModuleTest::TearDown();
    }

    TempDrives drives{'C'};
    frm_Principale_Ostrel_6809 form;
    std::unique_ptr<MainWindowView> view;
    std::unique_ptr<ToolWindows> fenetres;
    QScreen* ecran = nullptr;
};

} // namespace olbrask::test
