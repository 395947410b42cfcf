#include "OutilsTest.h"
#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "file_tools/view/AffichHexaView.h"
#include "file_tools/view/S1S9View.h"
#include "file_tools/view/TraitSurFichiersView.h"
#include "support/WidgetTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class VuesFichiers : public test::OutilsTest {
protected:
    template <typename T = QWidget>
    static T* enfant(const QWidget& vue, const QString& nom) {
        return vue.findChild<T*>(nom);
    }

    QApplication& application = test::applicationGraphique();
};

// The three windows loaded, each with its view.
struct TroisFenetres {
    TroisFenetres() {
        operations.Form_Load();
        s1s9.Form_Load();
        hexa.Form_Load();
        vueOperations = std::make_unique<TraitSurFichiersView>(operations);
        vueS1S9 = std::make_unique<S1S9View>(s1s9);
        vueHexa = std::make_unique<AffichHexaView>(hexa);
    }
    frm_Trait_Sur_Fichiers operations;
    frm_Affich_Trait_Fic_S1S9 s1s9;
    frm_Affich_Fic_En_Hexa hexa;
    std::unique_ptr<TraitSurFichiersView> vueOperations;
    std::unique_ptr<S1S9View> vueS1S9;
    std::unique_ptr<AffichHexaView> vueHexa;
};

// Whether the label shows its whole text within its room.
bool texteEntier(const QLabel& label) {
    const QRect place = label.contentsRect();
    const QFontMetrics mesure(label.font());
    if (!label.wordWrap()) {
        const QSize taille = mesure.size(0, label.text());
        return taille.width() <= place.width() && taille.height() <= place.height();
    }
    for (const QString& mot : label.text().split(u' ', Qt::SkipEmptyParts))
        if (mesure.horizontalAdvance(mot) > place.width()) return false;
    return label.heightForWidth(label.width()) <= label.height();
}

// Whether the button shows every line of its caption within its room.
bool texteEntier(const QPushButton& bouton) {
    const QFontMetrics mesure(bouton.font());
    const QStringList lignes = bouton.text().split(u'\n');
    for (const QString& ligne : lignes)
        if (mesure.horizontalAdvance(ligne) > bouton.width() - 8) return false;
    return lignes.size() * mesure.lineSpacing() <= bouton.height() - 6;
}

} // namespace

TEST_F(VuesFichiers, EachWindowShowsItsControlsUnderItsCaption) {
    const TroisFenetres f;
    const struct {
        const QWidget& vue;
        QString caption;
        QStringList noms;
    } cas[] = {
        {*f.vueOperations,
         f.operations.Caption,
         {u"filChoixFichier"_s, u"cmdRetourFrmPrinc"_s, u"cmd_A_AjoutNumLigneAGauche"_s,
          u"cmd_I_SupprNbreColonneEntreXetY"_s, u"txtPositionDeLaTabulation"_s, u"txt_I_ColonneY"_s,
          u"txt_TexteEnEntrée"_s, u"txt_TexteEnSortie"_s}},
        {*f.vueS1S9,
         f.s1s9.Caption,
         {u"drvChoixLecteur"_s, u"txtS1S9ChemFicATraiter"_s, u"txtAdrsImplantationDépart"_s,
          u"cmdTraitFicTxtEnS1S9"_s, u"cmdTraitFicTxtS1S9EnTxt"_s}},
        {*f.vueHexa,
         f.hexa.Caption,
         {u"dirChoixRépertoire"_s, u"txtAffichFicATraiter"_s, u"txtAffichBinaire"_s,
          u"lbl_AffichMessInfo"_s}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.vue.windowTitle(), c.caption);
        for (const QString& nom : c.noms)
            EXPECT_NE(enfant(c.vue, nom), nullptr) << qPrintable(nom);
    }
    EXPECT_EQ(f.vueS1S9->pos(), QPoint(0, 0));
    EXPECT_EQ(enfant<QLineEdit>(*f.vueS1S9, u"txtTailleSegmentEnOctets"_s)->text(), u"16"_s);
    EXPECT_EQ(enfant<QPushButton>(*f.vueOperations, u"cmd_B_SuppXcoloneAGauche"_s)->text(),
              u"Suppresion de colonnes"_s);
}

// Beside the main window's navigation column, a screen of 1366 x 738 leaves a tool
// window about 1020 x 700: each window fits there whole, with every text uncut.
TEST_F(VuesFichiers, EachWindowFitsBesideTheNavigationWithEveryTextWhole) {
    TroisFenetres f;
    f.hexa.lbl_AffichMessInfo.Caption = u"Affichage uniquement des 14000 caractères du fichier"_s;
    f.hexa.lbl_AffichMessInfo.Visible = true;
    f.vueHexa->refresh();
    for (QWidget* vue :
         std::initializer_list<QWidget*>{f.vueOperations.get(), f.vueS1S9.get(), f.vueHexa.get()}) {
        SCOPED_TRACE(qPrintable(vue->windowTitle()));
        EXPECT_LE(vue->width(), 1020);
        EXPECT_LE(vue->height(), 700);
        for (QWidget* enfant : vue->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (enfant->isHidden()) continue;
            EXPECT_TRUE(vue->rect().contains(enfant->geometry()))
                << qPrintable(enfant->objectName());
            if (const auto* label = qobject_cast<QLabel*>(enfant)) {
                EXPECT_TRUE(texteEntier(*label)) << qPrintable(label->text());
            }
            if (const auto* bouton = qobject_cast<QPushButton*>(enfant)) {
                EXPECT_TRUE(texteEntier(*bouton)) << qPrintable(bouton->text());
            }
        }
    }
}

TEST_F(VuesFichiers, TypingRunsTheBoxesChangeHandlers) {
    frm_Trait_Sur_Fichiers f;
    f.Form_Load();
    TraitSurFichiersView vue(f);
    vue.show();
    QTest::keyClicks(enfant(vue, u"txtPositionDeLaTabulation"_s), u"12"_s);
    EXPECT_EQ(f.lblPositionDeLaTabulationNP1.Caption, u"13"_s);
    QWidget* ligne = enfant(vue, u"txt_TexteEnEntrée"_s);
    QTest::keyClicks(ligne, u"41 42"_s);
    EXPECT_EQ(enfant<QLineEdit>(vue, u"txt_TexteEnEntréeASCII"_s)->text(), u"AB"_s);
    EXPECT_EQ(enfant<QLineEdit>(vue, u"txt_TexteEnSortie"_s)->text(), u"4142"_s);
    QTest::mouseClick(ligne, Qt::LeftButton);
    EXPECT_TRUE(enfant<QLineEdit>(vue, u"txt_TexteEnSortie"_s)->text().isEmpty());

    frm_Affich_Trait_Fic_S1S9 s1s9;
    s1s9.Form_Load();
    S1S9View vueS1S9(s1s9);
    QTest::keyClicks(enfant(vueS1S9, u"txtAdrsImplantationDépart"_s), u"12345"_s);
    EXPECT_TRUE(enfant<QLineEdit>(vueS1S9, u"txtAdrsImplantationDépart"_s)->text().isEmpty());
    EXPECT_TRUE(lastBox().text.startsWith(u"M014"_s));
}

TEST_F(VuesFichiers, ARunningJobKeepsTheWindowAndItsButtonsOff) {
    frm_Trait_Sur_Fichiers f;
    f.Form_Load();
    TraitSurFichiersView vue(f);
    vue.show();
    f.TraitementEnCours = true;
    f.cmd_G_ConversFicBinaireEnFicCodeHexa.Enabled = false;
    f.filChoixFichier.Enabled = false;
    vue.refresh();
    EXPECT_FALSE(enfant(vue, u"cmd_G_ConversFicBinaireEnFicCodeHexa"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"filChoixFichier"_s)->isEnabled());
    vue.close();
    EXPECT_TRUE(vue.isVisible());
    f.TraitementEnCours = false;
    vue.close();
    EXPECT_FALSE(vue.isVisible());
}

TEST_F(VuesFichiers, AClickInTheViewersListShowsTheFile) {
    ecrire(u"A.TXT"_s, "ABCD\r\n");
    frm_Affich_Fic_En_Hexa f;
    f.Form_Load();
    AffichHexaView vue(f);
    vue.show();
    auto* liste = enfant<QListWidget>(vue, u"filChoixFichier"_s);
    ASSERT_EQ(liste->count(), 1);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(enfant<QPlainTextEdit>(vue, u"txtAffichFicATraiter"_s)->toPlainText(), u"ABCD\n"_s);
    EXPECT_TRUE(enfant<QPlainTextEdit>(vue, u"txtAffichBinaire"_s)
                    ->toPlainText()
                    .startsWith(u"0000 | 41 42 43 44 | 0D 0A"_s));
    EXPECT_TRUE(enfant<QLabel>(vue, u"lbl_AffichMessInfo"_s)->isVisible());
}

// Outputs of one input differ only at the end of their long names: in the lists of the
// text operations and of the viewer a name reads whole, in its tooltip and by scrolling.
TEST_F(VuesFichiers, ALongNameInTheListsReadsWhole) {
    const QString nom = u"data [OLBRASK v2.12 Trait-G 270105_0221].txt"_s;
    ecrire(nom, "x");
    TroisFenetres f;
    for (QWidget* vue : std::initializer_list<QWidget*>{f.vueOperations.get(), f.vueHexa.get()}) {
        SCOPED_TRACE(qPrintable(vue->windowTitle()));
        vue->show();
        auto* liste = enfant<QListWidget>(*vue, u"filChoixFichier"_s);
        const QList<QListWidgetItem*> trouves = liste->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1);
        EXPECT_EQ(trouves[0]->toolTip(), nom);
        const int largeur = liste->fontMetrics().horizontalAdvance(nom);
        EXPECT_GE(liste->viewport()->width() + liste->horizontalScrollBar()->maximum(), largeur);
    }
}
