#include "platform/widgets/ControlWidgets.h"
#include "support/WidgetTestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

// A button that has the focus shows it plainly, whatever the style draws of it, and
// Enter clicks it even when it is not the window's default button.
TEST(Bouton, TheFocusShowsAsAFrameAndEnterClicksTheFocusedButton) {
    test::applicationGraphique();
    QWidget fenetre;
    fenetre.resize(300, 120);
    CommandButton etat{.Caption = u"Conversion"_s};
    auto* bouton = new ButtonWidget(etat, &fenetre);
    bouton->setGeometry(20, 20, 200, 40);
    int clics = 0;
    bouton->Clicked = [&] { ++clics; };
    auto* autre = new QLineEdit(&fenetre);
    autre->setGeometry(20, 70, 200, 30);
    fenetre.show();
    ASSERT_TRUE(test::activer(fenetre));
    autre->setFocus(Qt::TabFocusReason);

    const QPoint bord(3, bouton->height() / 2); // inside the edge, left of the caption
    const QColor sansFocus = bouton->grab().toImage().pixelColor(bord);
    bouton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bouton->hasFocus());
    const QColor avecFocus = bouton->grab().toImage().pixelColor(bord);
    EXPECT_NE(avecFocus, sansFocus);
    EXPECT_EQ(avecFocus, bouton->palette().color(QPalette::Highlight));

    QTest::keyClick(bouton, Qt::Key_Return);
    QTest::keyClick(bouton, Qt::Key_Enter);
    EXPECT_EQ(clics, 2);
    etat.Enabled = false;
    bouton->refresh();
    QTest::keyClick(bouton, Qt::Key_Return);
    EXPECT_EQ(clics, 2);
}
