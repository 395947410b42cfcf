#include "platform/Clock.h"
#include "shell/Horodatage.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using HorodatageTest = test::ModuleTest;

TEST_F(HorodatageTest, StampOfTheClock) {
    const struct {
        QDateTime moment;
        QString horodatage;
    } cas[] = {
        {QDateTime(QDate(2031, 3, 5), QTime(0, 7, 59)), u"310305_0007"_s},
        {QDateTime(QDate(2024, 12, 31), QTime(9, 5)), u"241231_0905"_s},
        {QDateTime(QDate(2000, 1, 1), QTime(23, 59)), u"000101_2359"_s},
    };
    for (const auto& c : cas) {
        platform::setFixedNow(c.moment);
        EXPECT_EQ(F_HorodatageAAMMJJ_HHMM(), c.horodatage);
    }
}

TEST_F(HorodatageTest, ReadableDate) {
    EXPECT_EQ(F_HorodatageEnDateLisible(u"310305_0007"_s), u"05/03/2031 00:07"_s);
    EXPECT_EQ(F_HorodatageEnDateLisible(u"241231_0905"_s), u"31/12/2024 09:05"_s);
    EXPECT_EQ(F_HorodatageEnDateLisible(QString()), u"  /  /20     :  "_s);
    EXPECT_EQ(F_HorodatageEnDateLisible(u"2412"_s), u"  /12/2024   :  "_s);
}
