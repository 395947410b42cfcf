#include "platform/UserInterface.h"
#include "platform/widgets/BoiteMessage.h"
#include "platform/widgets/QtUserInterface.h"
#include "support/WidgetTestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

TEST(ShownMessageLines, KeepsEveryLineWholeUpToAReadableLengthThenCutsItWithAMark) {
    const QString longue = QString(MaxShownLineLength, u'x');
    const QStringList lignes =
        shownMessageLines(u"F0711 : ...\r\n\r\n  ligne : "_s + QString(1 << 20, u'v') + u"\r\n"_s +
                          longue + u"\rfin"_s);
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_EQ(lignes[0], u"F0711 : ..."_s);
    EXPECT_EQ(lignes[1], QString());
    EXPECT_EQ(lignes[2], (u"  ligne : "_s + QString(1 << 20, u'v')).left(MaxShownLineLength) +
                             u" [...] (ligne coupée)"_s);
    EXPECT_EQ(lignes[3], longue);
    EXPECT_EQ(lignes[4], u"fin"_s);
}

// Aligned blocks keep their columns: a fixed pitch, no line wrapped, the box as wide as
// its longest line while the screen allows it, and its OK button always in reach.
TEST(BoiteMessage, ShowsItsLinesWholeInAFixedPitchWithinTheScreen) {
    test::applicationGraphique();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QString court = u"A357 : Fin\r\n|  a   !\r\n|  C:\\SRC\\PROG.ASM"_s;
    const QString large = u"F0711 : "_s + QString(5000, u'v') + u"\r\nfin"_s;
    const QString haut = QString(u"ligne\r\n"_s).repeated(400);
    for (const QString& texte : {court, large, haut}) {
        BoiteMessage boite(texte, u"titre"_s, StyleCritique, nullptr);
        boite.show();
        EXPECT_TRUE(QFontInfo(boite.texte().font()).fixedPitch());
        EXPECT_FALSE(boite.texte().wordWrap());
        EXPECT_EQ(boite.texte().text(), shownMessageLines(texte).join(u'\n'));
        EXPECT_LE(boite.frameGeometry().width(), ecran.width());
        EXPECT_LE(boite.frameGeometry().height(), ecran.height());
        EXPECT_TRUE(boite.ok().isVisible());
        EXPECT_EQ(boite.focusWidget(), &boite.ok());
        EXPECT_TRUE(boite.ok().isDefault());
    }
    BoiteMessage boite(court, u"titre"_s, StyleInformation, nullptr);
    EXPECT_GE(boite.texte().width(),
              boite.texte().fontMetrics().horizontalAdvance(u"|  C:\\SRC\\PROG.ASM"_s));
}

// The window manager cuts a title wider than its box.
TEST(BoiteMessage, IsAtLeastAsWideAsItsTitleWithinTheScreen) {
    test::applicationGraphique();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    QFont police = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    police.setBold(true);
    const QString titre = u"OLBRASK v2.12  : Affichage Traitement fichier S1S9"_s;
    BoiteMessage boite(u"M001"_s, titre, StyleCritique, nullptr);
    boite.show();
    EXPECT_GT(boite.width(), QFontMetrics(police).horizontalAdvance(titre));

    BoiteMessage longue(u"M001"_s, QString(5000, u'T'), StyleCritique, nullptr);
    longue.show();
    EXPECT_LE(longue.frameGeometry().width(), ecran.width());
    EXPECT_TRUE(longue.ok().isVisible());
}

TEST(QtUserInterface, ShowsTheMessageInItsBoxAndReturnsOnceClosed) {
    test::applicationGraphique();
    QtUserInterface interface;
    QString titre, texte;
    test::quandLaBoiteParait([&](QDialog& boite) {
        titre = boite.windowTitle();
        texte = static_cast<BoiteMessage&>(boite).texte().text();
    });
    interface.messageBox(u"P001 : Veuillez saisir une valeur !"_s, u"Fenêtre"_s, StyleCritique);
    EXPECT_EQ(titre, u"Fenêtre"_s);
    EXPECT_EQ(texte, u"P001 : Veuillez saisir une valeur !"_s);
}
