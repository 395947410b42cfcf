#include "ExportsAttendus.h"
#include "help/DocumentsAide.h"
#include "help/frm_Affich_Fichier_Aide.h"
#include "help/view/AideView.h"
#include "platform/widgets/Twips.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class VueAide : public test::ModuleTest {
protected:
    void SetUp() override {
        test::ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        form.Form_Load();
        vue = std::make_unique<AideView>(form);
        vue->show();
        // Saves a picture of the window when OLBRASK_CAPTURES names a folder (development).
        if (const QString dossier = qEnvironmentVariable("OLBRASK_CAPTURES"); !dossier.isEmpty())
            vue->grab().save(dossier + u"/aide.png"_s);
    }

    template <typename W = QWidget>
    W* enfant(const QString& nom) {
        W* w = vue->findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << qPrintable(nom);
        return w;
    }
    QPlainTextEdit* boite() { return enfant<QPlainTextEdit>(u"txtAffichFichierAide"_s); }

    QApplication& application = test::applicationGraphique();
    test::TempDrives drives{'C'};
    frm_Affich_Fichier_Aide form;
    std::unique_ptr<AideView> vue;
};

} // namespace

TEST_F(VueAide, ControlsStandWhereTheirTwipsPutThem) {
    EXPECT_EQ(vue->size(), QSize(868, 708));
    EXPECT_EQ(vue->windowTitle(), form.Caption);
    const struct {
        QString nom;
        QRect place;
    } places[] = {
        {u"txtAffichFichierAide"_s, platform::twipsRect(0, 780, 13050, 9240)},
        {u"cmd_ImpressAffichAideEnCours"_s, platform::twipsRect(690, 10080, 2790, 495)},
        {u"Image2"_s, platform::twipsRect(150, 150, 480, 480)},
        {u"cmdDocAssembleur"_s, platform::twipsRect(690, 60, 1605, 660)},
    };
    for (const auto& p : places)
        EXPECT_EQ(enfant(p.nom)->geometry(), p.place) << qPrintable(p.nom);
    EXPECT_EQ(boite()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(boite()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(boite()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(boite()->font().fixedPitch());
    // The long captions take as many lines as the narrow buttons need, none cut.
    const struct {
        QString nom;
        const platform::CommandButton& etat;
    } boutons[] = {{u"cmdDocDésassembleur"_s, form.cmdDocDésassembleur},
                   {u"cmdDocTraitFichier"_s, form.cmdDocTraitFichier}};
    for (const auto& b : boutons) {
        auto* bouton = enfant<QPushButton>(b.nom);
        const QStringList lignes = bouton->text().split(u'\n');
        EXPECT_EQ(lignes.join(u' '), b.etat.Caption);
        for (const QString& ligne : lignes)
            EXPECT_LE(bouton->fontMetrics().horizontalAdvance(ligne), bouton->width() - 8)
                << qPrintable(ligne);
    }
}

TEST_F(VueAide, AnIconShowsItsDocumentFromTheTopWithTheFocusInTheBox) {
    QTest::mouseClick(enfant(u"Image5"_s), Qt::LeftButton);
    const QString texte = F_TexteDocumentAide(DocumentAide::Desassembleur);
    EXPECT_EQ(boite()->toPlainText(), QString(texte).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_EQ(boite()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(boite()->document()->blockCount(), texte.count(u"\r\n"_s) + 1); // no wrapping
    EXPECT_EQ(vue->focusWidget(), boite());

    // Scrolled down, the same document again starts from its first line.
    boite()->verticalScrollBar()->setValue(50);
    QTest::mouseClick(enfant(u"cmdDocDésassembleur"_s), Qt::LeftButton);
    EXPECT_EQ(boite()->verticalScrollBar()->value(), 0);
}

TEST_F(VueAide, WhatTheUserTypesStaysOutOfTheExport) {
    boite()->setFocus();
    QTest::keyClicks(boite(), u"tape"_s);
    EXPECT_TRUE(form.txtAffichFichierAide.Text.startsWith(u"tape"_s));
    QTest::mouseClick(enfant(u"cmd_ImpressAffichAideEnCours"_s), Qt::LeftButton);
    EXPECT_EQ(drives.readBytes('C', u"WINDOWS/OLBRASK v2.12  Doc Page d'Entête.txt"_s),
              test::exportPageEntete());
    // The export leaves the box as the user made it.
    EXPECT_TRUE(boite()->toPlainText().startsWith(u"tape"_s));
}

// Enter clicks the button that has the focus, as in every window of the program.
TEST_F(VueAide, EnterClicksTheFocusedButton) {
    auto* bouton = enfant<QPushButton>(u"cmdDocNormeS1S9"_s);
    bouton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bouton, Qt::Key_Return);
    EXPECT_EQ(form.NomDocEnCours, descriptionDocumentAide(DocumentAide::NormeS1S9).NomDoc);
    EXPECT_EQ(boite()->toPlainText(),
              F_TexteDocumentAide(DocumentAide::NormeS1S9).replace(u"\r\n"_s, u"\n"_s));
}
