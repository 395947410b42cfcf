#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <QWidget>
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

// The widgets the Tab key stops at, from the first one on, once round the window.
inline QList<QWidget*> arretsTabulation(QWidget& premier) {
    QWidget& fenetre = *premier.window();
    QList<QWidget*> arrets;
    QWidget* w = &premier;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&fenetre) && w->isEnabled() &&
            !w->focusProxy())
            arrets.append(w);
        w = w->nextInFocusChain();
    } while (w != &premier && arrets.size() < 1000);
    return arrets;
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
