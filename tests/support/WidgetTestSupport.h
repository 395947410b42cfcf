#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QList>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace olbrask::test {

// The screens of the offscreen platform, side by side: the 1366 x 768 one every window
// must fit, a large 1600 x 1000 one, a 1280 x 720 one and a small 1024 x 600 one.
inline void ecransDEssai() {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QStringLiteral("offscreen")) return;
    static QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ecrans.json"));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return;
    fichier.write(R"({"screens": [
        {"name": "grand", "x": 1366, "y": 0, "width": 1600, "height": 1000},
        {"name": "petit1024", "x": 2966, "y": 0, "width": 1024, "height": 600},
        {"name": "moyen1280", "x": 3990, "y": 0, "width": 1280, "height": 720},
        {"name": "petit", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
    fichier.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + chemin));
}

inline QScreen* ecranDEssai(const QString& nom) {
    for (QScreen* ecran : QGuiApplication::screens())
        if (ecran->name() == nom) return ecran;
    return QGuiApplication::primaryScreen();
}

// The one application object of a view test program (offscreen in CTest). It is never
// destroyed: at the program's exit the toolkit's own statics are already gone.
inline QApplication& applicationGraphique() {
    static int argc = 1;
    static char nom[] = "olbrask_view_tests";
    static char* argv[] = {nom, nullptr};
    static QApplication* application = (ecransDEssai(), new QApplication(argc, argv));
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

// The button of the window with that caption, or nullptr.
inline QPushButton* boutonLibelle(const QWidget& fenetre, const QString& libelle) {
    for (QPushButton* bouton : fenetre.findChildren<QPushButton*>())
        if (bouton->text() == libelle) return bouton;
    return nullptr;
}

// The window made active, once the toolkit has told it and it has answered.
inline bool activer(QWidget& fenetre) {
    fenetre.activateWindow();
    for (int tour = 0; tour < 3; ++tour)
        QCoreApplication::processEvents();
    return fenetre.isActiveWindow();
}

// A press and its release at the widget's centre that arrive together, as an automated
// click, a remote desktop or a quick tap deliver them: the press is handled as the
// window system hands it over, with the release already waiting behind it.
inline void clicEnUnTemps(QWidget& cible) {
    const QPointF centre = QRectF(cible.rect()).center();
    const QPointF ecran = cible.mapToGlobal(centre);
    QCoreApplication::postEvent(&cible,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, ecran,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QMouseEvent press(QEvent::MouseButtonPress, centre, ecran, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&press);
    QCoreApplication::instance()->notify(&cible, &press);
    for (int tour = 0; tour < 3; ++tour)
        QCoreApplication::processEvents();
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
