#include "platform/widgets/HandlerBoundary.h"
#include "platform/widgets/QtUserInterface.h"
#include "support/WidgetTestSupport.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::platform;

// A handler that ends the program while another one waits in the pending events: the
// end unwinds the waiting handler too, and no handler runs afterwards.
TEST(HandlerBoundary, TheEndOfTheProgramUnwindsEveryHandlerAndStopsTheNext) {
    test::applicationGraphique();
    QtUserInterface userInterface;
    bool innerEnded = false;
    bool outerWentOn = false;
    bool laterRan = false;

    guarded([&] {
        QTimer::singleShot(0, [&] {
            guarded([&] {
                innerEnded = true;
                endProgram();
            });
        });
        userInterface.processEvents();
        outerWentOn = true;
    });
    guarded([&] { laterRan = true; });

    EXPECT_TRUE(innerEnded);
    EXPECT_TRUE(programEnding());
    EXPECT_FALSE(outerWentOn);
    EXPECT_FALSE(laterRan);
}
