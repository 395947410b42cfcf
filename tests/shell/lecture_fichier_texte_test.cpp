#include "shell/LectureFichierTexte.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using LectureFichierTexteTest = test::ModuleTest;

TEST_F(LectureFichierTexteTest, TextFileReadWhole) {
    test::TempDrives drives{'C'};
    drives.writeBytes('C', u"AB.TXT"_s, "A\r\nB");
    drives.writeBytes('C', u"VIDE.TXT"_s, "");
    drives.writeBytes('C', u"LF.TXT"_s, "\xE9\n\nx\n");
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\AB.TXT"_s), u"A\r\nB\r\n"_s);
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\VIDE.TXT"_s), QString());
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\LF.TXT"_s), u"é\r\n\r\nx\r\n"_s);
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\ABSENT.TXT"_s), QString());
}
