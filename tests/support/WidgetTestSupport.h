#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace olbrask::test {

// The one application object of a view test program (offscreen in CTest). It is never
// destroyed: at the program's exit the toolkit's own statics are already gone.
inline QApplication& applicationGraphique() {
    static int argc = 1;
    static char nom[] = "olbrask_view_tests";
    static char* argv[] = {nom, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// Once a modal box is up, hands it to look at, then closes it with OK.
inline void quandLaBoiteParait(std::function<void(QDialog&)> regarder) {
    QTimer::singleShot(10, [regarder] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite) return quandLaBoiteParait(regarder);
        regarder(*boite);
        boite->accept();
    });
}

} // namespace olbrask::test
