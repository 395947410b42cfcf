#include "platform/DriveMap.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

TEST(DriveMap, ParsesPairsAndIgnoresMalformedOnes) {
    QTemporaryDir dir;
    const DriveMap map =
        DriveMap::parse(u"C:=/tmp/c;d:=/tmp/d;X=/nope;E:=;;F:="_s + dir.path() + u"/"_s);
    EXPECT_EQ(map.roots(), (QStringList{u"C:\\"_s, u"D:\\"_s, u"F:\\"_s}));
    EXPECT_EQ(map.resolve(u"F:\\x"_s).host, dir.path() + u"/x"_s);
}

TEST(DriveMap, ADriveWhoseFolderIsGoneIsNotThere) {
    const DriveMap map = DriveMap::parse(u"C:=/nonexistent/olbrask-drive"_s);
    EXPECT_EQ(map.resolve(u"C:\\WINDOWS\\OLBRASK.ini"_s).error.numero, 68);
}

// A file read is found regardless of case; a file about to be made keeps its last name as
// written, its folders found as for a read.
TEST(DriveMap, ResolvesExactlyThenRegardlessOfCaseThenAsWritten) {
    test::TempDrives temp;
    temp.makeFolder('C', u"Src/Deep"_s);
    temp.makeFolder('C', u"src2"_s);
    temp.makeFolder('C', u"SRC2"_s);
    temp.writeBytes('C', u"Src/Deep/Prog.asm"_s, "x");
    temp.makeFolder('C', u"été"_s);
    temp.makeFolder('C', u"\u212Aelvin"_s); // the Kelvin sign folds onto "k"
    struct Case {
        QString path;
        QString host;
        QString made; // the host of a file made under that path
    };
    const Case cases[] = {
        {u"C:\\Src\\Deep\\Prog.asm"_s, u"Src/Deep/Prog.asm"_s, u"Src/Deep/Prog.asm"_s},
        {u"c:\\SRC\\deep\\PROG.ASM"_s, u"Src/Deep/Prog.asm"_s, u"Src/Deep/PROG.ASM"_s},
        {u"C:\\SRC2"_s, u"SRC2"_s, u"SRC2"_s},
        // first entry of the folder's sorted list
        {u"C:\\Src2"_s, u"SRC2"_s, u"Src2"_s},
        {u"C:\\src\\NEW\\file.txt"_s, u"Src/NEW/file.txt"_s, u"Src/NEW/file.txt"_s},
        // a prefix is no match
        {u"C:\\SRC\\DEEP\\PROG.AS"_s, u"Src/Deep/PROG.AS"_s, u"Src/Deep/PROG.AS"_s},
        {u"C:\\SRC\\DEEP\\PROG.ASMX"_s, u"Src/Deep/PROG.ASMX"_s, u"Src/Deep/PROG.ASMX"_s},
        {u"C:\\ÉTÉ"_s, u"été"_s, u"ÉTÉ"_s},
        {u"C:\\KELVIN"_s, u"\u212Aelvin"_s, u"KELVIN"_s},
        {u"C:\\..\\..\\Src\\.\\Deep\\"_s, u"Src/Deep"_s, u"Src/Deep"_s},
        {u"C:/Src/Deep"_s, u"Src/Deep"_s, u"Src/Deep"_s},
    };
    for (const Case& c : cases) {
        const ResolvedPath resolved = drives().resolve(c.path);
        EXPECT_FALSE(resolved.error.failed()) << qPrintable(c.path);
        EXPECT_EQ(resolved.host, temp.host('C', c.host)) << qPrintable(c.path);
        const ResolvedPath made = drives().resolve(c.path, LastName::AsWritten);
        EXPECT_FALSE(made.error.failed()) << qPrintable(c.path);
        EXPECT_EQ(made.host, temp.host('C', c.made)) << qPrintable(c.path);
    }
    EXPECT_EQ(drives().resolve(u"C:\\"_s).host, temp.host('C'));
    EXPECT_EQ(drives().resolve(u"C:\\"_s, LastName::AsWritten).host, temp.host('C'));
}

// A link that leads nowhere is an entry of its folder, found as written and regardless
// of case like any other.
TEST(DriveMap, ALinkThatLeadsNowhereIsAnEntryToo) {
    test::TempDrives temp;
    ASSERT_TRUE(QFile::link(temp.host('C', u"absent"_s), temp.host('C', u"Lien"_s)));
    EXPECT_EQ(drives().resolve(u"C:\\Lien"_s).host, temp.host('C', u"Lien"_s));
    EXPECT_EQ(drives().resolve(u"C:\\LIEN"_s).host, temp.host('C', u"Lien"_s));
}

TEST(DriveMap, RefusesAMissingDriveAndAPathWithoutDrive) {
    test::TempDrives temp;
    EXPECT_EQ(drives().resolve(u"D:\\x"_s).error.numero, 68);
    EXPECT_EQ(drives().resolve(u"\\x"_s).error.numero, 52);
    EXPECT_EQ(drives().resolve(QString()).error.numero, 52);
    EXPECT_EQ(drives().resolve(u"C:\\a"_s + QChar(0) + u"b"_s).error.numero, 52);
}

TEST(DriveMap, StandardMapPutsWindowsInTheConfigurationFolder) {
    const DriveMap map = DriveMap::standard(u"/home/u/.config/olbrask"_s);
    EXPECT_EQ(map.roots(), QStringList{u"C:\\"_s});
    EXPECT_EQ(map.resolve(u"C:\\WINDOWS\\OLBRASK.ini"_s).host,
              u"/home/u/.config/olbrask/OLBRASK.ini"_s);
    EXPECT_EQ(map.resolve(u"c:\\windows\\"_s).host, u"/home/u/.config/olbrask"_s);
    EXPECT_EQ(map.resolve(u"c:\\windows\\olbrask.ini"_s, LastName::AsWritten).host,
              u"/home/u/.config/olbrask/olbrask.ini"_s);
    EXPECT_EQ(map.resolve(u"C:\\usr\\WINDOWS"_s).host, u"/usr/WINDOWS"_s);
    EXPECT_EQ(map.toDrivePath(u"/home/u/.config/olbrask/OLBRASK.ini"_s),
              u"C:\\WINDOWS\\OLBRASK.ini"_s);
    EXPECT_EQ(map.toDrivePath(u"/home/u/src"_s), u"C:\\home\\u\\src"_s);
    EXPECT_EQ(map.toDrivePath(u"/"_s), u"C:\\"_s);
}

TEST(DriveMap, GivesTheDrivePathOfAHostPathUnderTheDeepestDrive) {
    const DriveMap map = DriveMap::parse(u"C:=/data;D:=/data/inner"_s);
    EXPECT_EQ(map.toDrivePath(u"/data/inner/a/b.asm"_s), u"D:\\a\\b.asm"_s);
    EXPECT_EQ(map.toDrivePath(u"/data/x"_s), u"C:\\x"_s);
    EXPECT_EQ(map.toDrivePath(u"/datax/y"_s), std::nullopt);
}

TEST(DriveMap, EnvironmentChoosesTheMap) {
    QTemporaryDir dir;
    qputenv("OLBRASK_LECTEURS", (u"C:="_s + dir.path()).toUtf8());
    EXPECT_TRUE(drivesFromEnvironment().configFolder().isEmpty());
    EXPECT_EQ(drivesFromEnvironment().resolve(u"C:\\WINDOWS"_s).host, dir.path() + u"/WINDOWS"_s);
    qunsetenv("OLBRASK_LECTEURS");
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-olbrask");
    EXPECT_EQ(drivesFromEnvironment().configFolder(), u"/tmp/xdg-olbrask/olbrask"_s);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(drivesFromEnvironment().configFolder(), QDir::homePath() + u"/.config/olbrask"_s);
}
