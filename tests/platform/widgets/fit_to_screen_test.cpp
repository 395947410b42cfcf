#include "platform/widgets/FitToScreen.h"
#include "support/WidgetTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

namespace {

// A window of fixed size with controls at fixed places, one of them hidden.
struct Fenetre : QWidget {
    Fenetre() {
        setFixedSize(800, 600);
        entree->setGeometry(10, 10, 100, 24);
        cachee->setGeometry(10, 40, 100, 24);
        cachee->hide();
        bas->setGeometry(700, 560, 90, 30);
        QWidget::setTabOrder(bas, entree);
        entree->setFocus();
    }
    QPushButton* bas = new QPushButton(u"bas"_s, this);
    QLineEdit* entree = new QLineEdit(this);
    QLineEdit* cachee = new QLineEdit(this);
};

} // namespace

TEST(FitToScreen, ALargeEnoughZoneChangesNothing) {
    test::applicationGraphique();
    Fenetre fenetre;
    fitInto(fenetre, QRect(0, 0, 1000, 800));
    EXPECT_EQ(fenetre.size(), QSize(800, 600));
    EXPECT_EQ(fenetre.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(fenetre.entree->parentWidget(), &fenetre);
}

// The controls keep their places, what is hidden stays hidden, the focus and the Tab
// order stay, and the scrolling reaches the farthest control.
TEST(FitToScreen, ASmallerZoneKeepsTheLayoutAndScrolls) {
    test::applicationGraphique();
    Fenetre fenetre;
    fitInto(fenetre, QRect(0, 0, 500, 400));
    fenetre.show();
    const QSize cadre = framedSize(fenetre);
    EXPECT_LE(cadre.width(), 500);
    EXPECT_LE(cadre.height(), 400);
    EXPECT_EQ(designSize(fenetre), QSize(800, 600));
    auto* zone = fenetre.findChild<QScrollArea*>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(fenetre.bas->geometry(), QRect(700, 560, 90, 30));
    EXPECT_EQ(fenetre.bas->parentWidget(), zone->widget());
    EXPECT_FALSE(fenetre.cachee->isVisible());
    EXPECT_TRUE(fenetre.entree->isVisible());
    EXPECT_EQ(fenetre.focusWidget(), fenetre.entree);
    EXPECT_EQ(fenetre.bas->nextInFocusChain(), fenetre.entree);
    zone->ensureWidgetVisible(fenetre.bas);
    EXPECT_TRUE(zone->viewport()->rect().contains(
        fenetre.bas->geometry().translated(zone->widget()->pos())));

    // A zone large enough again gives the window its size back.
    fitInto(fenetre, QRect(0, 0, 1000, 800));
    EXPECT_EQ(fenetre.size(), QSize(800, 600));
}

// The wheel over a list is the list's, even at its end: the page scrolls only under the
// wheel turned over what does not scroll itself.
TEST(FitToScreen, AWheelOverAListNeverScrollsThePage) {
    test::applicationGraphique();
    Fenetre fenetre;
    auto* liste = new QListWidget(&fenetre);
    liste->addItems({u"A.TXT"_s, u"B.TXT"_s});
    liste->setGeometry(10, 100, 200, 200);
    fitInto(fenetre, QRect(0, 0, 500, 400));
    fenetre.show();
    auto* page = fenetre.findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    const auto tourner = [](QWidget& sous) {
        const QPointF centre = QRectF(sous.rect()).center();
        QWheelEvent roue(centre, sous.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system hands it over: what a widget leaves goes to its parent.
        QSpontaneKeyEvent::setSpontaneous(&roue);
        QApplication::instance()->notify(&sous, &roue);
    };
    tourner(*liste->viewport());
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
    tourner(*fenetre.entree->parentWidget());
    EXPECT_GT(page->verticalScrollBar()->value(), 0);
}
