#include "FenetresOutils.h"
#include "platform/DriveMap.h"
#include "platform/ProgramExit.h"
#include "platform/widgets/QtUserInterface.h"
#include "shell/Navigation.h"
#include "shell/frm_Principale_Ostrel_6809.h"
#include "shell/view/MainWindowView.h"
#include "shell/view/ToolWindows.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace olbrask;
    QApplication application(argc, argv);
    platform::installDrivesFromEnvironment();
    platform::QtUserInterface userInterface;
    platform::setUi(&userInterface);

    frm_Principale_Ostrel_6809 form;
    try {
        form.Form_Load();
    } catch (const platform::ProgramExit&) {
        return 0;
    }
    MainWindowView view(form);
    ToolWindows fenetres(view);
    enregistrerFenetresOutils(fenetres);
    fenetres.laisserLibre([&view] { return view.colonneNavigation(); });
    setNavigation(&fenetres);
    view.refresh();
    view.ajusterAEcran();
    view.show();
    const int code = application.exec();
    setNavigation(nullptr);
    return code;
}
