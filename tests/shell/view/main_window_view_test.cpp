#include "shell/frm_Principale_Ostrel_6809.h"
#include "shell/view/MainWindowView.h"
#include "shell/view/ToolWindows.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class MainWindowViewTest : public test::ModuleTest {
protected:
    void SetUp() override {
        test::applicationGraphique();
        test::ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        form.Form_Load();
        view = std::make_unique<MainWindowView>(form);
        fenetres = std::make_unique<ToolWindows>(*view);
        setNavigation(fenetres.get());
        view->show();
    }
    void TearDown() override {
        setNavigation(nullptr);
        fenetres.reset();
        view.reset();
        test::ModuleTest::TearDown();
    }

    // Saves a picture of the widget when OLBRASK_CAPTURES names a folder (development).
    static void capture(QWidget& widget, const QString& nom) {
        const QString dossier = qEnvironmentVariable("OLBRASK_CAPTURES");
        if (!dossier.isEmpty()) widget.grab().save(dossier + u'/' + nom + u".png"_s);
    }

    QColor couleurAuCentre(QWidget* w) {
        return view->grab(w->geometry()).toImage().pixelColor(w->width() / 2, w->height() / 2);
    }

    test::TempDrives drives{'C'};
    frm_Principale_Ostrel_6809 form;
    std::unique_ptr<MainWindowView> view;
    std::unique_ptr<ToolWindows> fenetres;
};

// A tool window of its own state and view, as the real ones are made.
struct EtatEssai {
    void Form_Load() { ++chargements; }
    static inline int chargements = 0;
};
struct VueEssai : QWidget {
    explicit VueEssai(EtatEssai& etat) : etat(etat) {}
    EtatEssai& etat;
};

} // namespace

TEST_F(MainWindowViewTest, AWindowOfItsOwnStateAndViewIsLoadedOnItsFirstShowOnly) {
    EtatEssai::chargements = 0;
    bool prepare = false;
    fenetres->enregistrer(u"frm_Essai"_s, fabriqueFenetreOutil<EtatEssai, VueEssai>(
                                              [&](EtatEssai&) { prepare = true; }));
    fenetres->Show(u"frm_Essai"_s);
    fenetres->Show(u"frm_Essai"_s);
    EXPECT_TRUE(prepare);
    EXPECT_EQ(EtatEssai::chargements, 1);
    auto* vue = dynamic_cast<VueEssai*>(fenetres->fenetreChargee(u"frm_Essai"_s));
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(vue->isVisible());
    RetourFenetrePrincipale(u"frm_Essai"_s);
    EXPECT_EQ(fenetres->fenetreChargee(u"frm_Essai"_s), nullptr);
    fenetres->Show(u"frm_Essai"_s);
    EXPECT_EQ(EtatEssai::chargements, 2);
}

TEST_F(MainWindowViewTest, ThePointerOverTheMapTurnsItsCellOrange) {
    capture(*view, u"principale-depart"_s);
    for (int k : {5, 6}) {
        QWidget* cellule = view->celluleCarte(k);
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(3, 3), cellule->mapToGlobal(QPointF(3, 3)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cellule, &mouvement);
    }
    EXPECT_EQ(form.lbl_Zone_1_Ko[6].BackColor, platform::rgb(255, 128, 0));
    EXPECT_EQ(couleurAuCentre(view->celluleCarte(6)), QColor(255, 128, 0));
    EXPECT_EQ(couleurAuCentre(view->celluleCarte(5)), QColor(0, 192, 0));
}

TEST_F(MainWindowViewTest, ConversionTypedAndLaunchedFromTheWindow) {
    auto* saisie = view->findChild<QLineEdit*>();
    ASSERT_NE(saisie, nullptr);
    QTest::keyClicks(saisie, u"12345"_s);
    EXPECT_EQ(saisie->text(), u"1234"_s); // the fifth character is refused
    QPushButton* conversion = test::boutonLibelle(*view, u"Conversion"_s);
    ASSERT_NE(conversion, nullptr);
    QTest::mouseClick(conversion, Qt::LeftButton);
    EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, u"12 34  "_s);
    EXPECT_EQ(couleurAuCentre(view->celluleCarte(4)), QColor(255, 0, 0));
    EXPECT_TRUE(ui.boxes.empty());
    capture(*view, u"principale-conversion"_s);
}

// A new user converts a number with the keyboard alone: the focus starts in the entry,
// Enter converts, and after a refusal the entry has the focus again, its text selected.
TEST_F(MainWindowViewTest, TheKeyboardAloneConvertsAndCorrectsAnEntry) {
    auto* saisie = view->findChild<QLineEdit*>();
    ASSERT_NE(saisie, nullptr);
    EXPECT_EQ(view->focusWidget(), saisie);
    QPushButton* conversion = test::boutonLibelle(*view, u"Conversion"_s);
    ASSERT_NE(conversion, nullptr);
    EXPECT_TRUE(conversion->isDefault());

    QTest::keyClicks(saisie, u"ff"_s);
    QTest::keyClick(saisie, Qt::Key_Return);
    EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, u"00 FF  "_s);

    saisie->clear();
    form.txt_Saisie_Adress_A_Convertir.Text.clear();
    QTest::keyClicks(saisie, u"g1"_s);
    QTest::keyClick(saisie, Qt::Key_Enter);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(u"P003"_s));
    EXPECT_EQ(view->focusWidget(), saisie);
    EXPECT_EQ(saisie->selectedText(), u"G1"_s);
    EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, u"00 FF  "_s);
}

TEST_F(MainWindowViewTest, TabGoesFromTheEntryToItsBaseTheConversionThenTheNavigation) {
    QStringList arrets;
    for (QWidget* w : test::arretsTabulation(*view->findChild<QLineEdit*>())) {
        const auto* bouton = qobject_cast<QAbstractButton*>(w);
        arrets.append(bouton ? bouton->text().replace(u'\n', u' ')
                             : QString::fromLatin1(w->metaObject()->className()));
    }
    EXPECT_EQ(arrets,
              (QStringList{u"QLineEdit"_s, u"HEXADECIMAL"_s, u"OCTAL"_s, u"BINAIRE"_s, u"DECIMAL"_s,
                           u"Conversion"_s, u"Sortie Du Programme"_s,
                           u"Visualisation de Fichier en Hexa"_s,
                           u"Traitement de Fichiers en S1S9"_s, u"Désassembleur"_s, u"Assembleur"_s,
                           u"Traitements Sur Fichiers"_s, u"Fichiers d'Aide"_s}));
}
