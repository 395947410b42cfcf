#include "platform/UserInterface.h"

#include <gtest/gtest.h>

using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

namespace {

QString controlsAsDots(QStringView line) {
    QString shown = line.toString();
    for (QChar& c : shown)
        if (c.unicode() < 0x20) c = u'.';
    return shown;
}

} // namespace

// The echo writes every box whole, a NUL included, one line for each line of the box and
// each line's other control characters as its display shows them.
TEST(RecordingUserInterface, EchoesEachBoxWholeLineByLine) {
    RecordingUserInterface recorder(&controlsAsDots);
    const QString text = u"M010 : ligne\r\nS1"_s + QChar(0) + u"05\tfin\rdernière\nligne"_s;
    testing::internal::CaptureStderr();
    recorder.messageBox(text, u"Titre"_s, StyleCritique);
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed, "[Titre] M010 : ligne\nS1.05.fin\nderni\xC3\xA8re\nligne\n");
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, text);

    RecordingUserInterface silent;
    testing::internal::CaptureStderr();
    silent.messageBox(text, u"Titre"_s, StyleCritique);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
