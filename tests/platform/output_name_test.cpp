#include "platform/OutputName.h"

#include <gtest/gtest.h>

using olbrask::platform::outputPathBeside;

TEST(OutputName, TakesTheExtensionOffTheFileNameOnly) {
    const QString suffix = QStringLiteral(" [X].txt");
    struct Case {
        const char16_t* input;
        const char16_t* output;
    };
    const Case cases[] = {
        {u"C:\\SRC\\PROG.ASM", u"C:\\SRC\\PROG [X].txt"},
        {u"C:\\SRC\\AB", u"C:\\SRC\\AB [X].txt"},
        {u"C:\\SRC\\PROG", u"C:\\SRC\\PROG [X].txt"},
        {u"C:\\A.B\\PROG", u"C:\\A.B\\PROG [X].txt"},
        {u"C:\\A.B\\prog.s.asm", u"C:\\A.B\\prog.s [X].txt"},
        {u"C:\\SRC\\P.", u"C:\\SRC\\P [X].txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outputPathBeside(QString::fromUtf16(c.input), suffix),
                  QString::fromUtf16(c.output));
}
