#include "platform/FileLists.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

namespace {

class FileLists : public ::testing::Test {
protected:
    FileLists() {
        drives.makeFolder('C', u"Src/Deep"_s);
        drives.makeFolder('C', u"Src/alpha"_s);
        drives.makeFolder('D', u"Work"_s);
        drives.writeBytes('C', u"Src/prog.asm"_s, "x");
        drives.writeBytes('C', u"Src/Notes.TXT"_s, "x");
        drives.writeBytes('C', u"Src/NOEXT"_s, "x");
        drives.writeBytes('C', u"Src/.hidden"_s, "x");
    }
    test::TempDrives drives{'C', 'D'};
};

QStringList namesOf(const DirectoryList& list) {
    QStringList names;
    for (const auto& entry : list.entries())
        names.append(QString(entry.Depth, u'.') + entry.Name);
    return names;
}

} // namespace

TEST_F(FileLists, DirectoryListShowsTheOpenFoldersThenTheFoldersInside) {
    DirectoryList list;
    int changes = 0;
    list.Change = [&] { ++changes; };
    EXPECT_FALSE(list.setPath(u"c:\\SRC"_s).failed());
    EXPECT_EQ(list.Path(), u"C:\\Src"_s); // the names as the disk writes them
    EXPECT_EQ(namesOf(list), (QStringList{u"C:\\"_s, u".Src"_s, u"..alpha"_s, u"..Deep"_s}));
    EXPECT_EQ(list.openIndex(), 1);
    EXPECT_EQ(list.entries()[3].Path, u"C:\\Src\\Deep"_s);
    EXPECT_FALSE(list.setPath(u"C:\\Src"_s).failed());
    EXPECT_EQ(changes, 1); // the same folder again raises nothing

    EXPECT_EQ(list.setPath(u"C:\\Nowhere"_s).numero, 76);
    EXPECT_EQ(list.setPath(u"Q:\\"_s).numero, 68);
    EXPECT_EQ(list.Path(), u"C:\\Src"_s);
    EXPECT_EQ(changes, 1);
}

TEST_F(FileLists, ADriveAloneGoesBackToItsCurrentFolder) {
    DirectoryList list;
    list.setPath(u"D:\\Work"_s);
    list.setPath(u"C:\\Src\\Deep"_s);
    list.setPath(u"d:"_s);
    EXPECT_EQ(list.Path(), u"D:\\Work"_s);
    list.setPath(u"c:"_s);
    EXPECT_EQ(list.Path(), u"C:\\Src\\Deep"_s);
    list.setPath(u"c:\\"_s);
    EXPECT_EQ(list.Path(), u"C:\\"_s);
}

TEST_F(FileLists, DriveListChoosesMappedDrivesOnly) {
    DriveList list;
    int changes = 0;
    list.Change = [&] { ++changes; };
    EXPECT_EQ(list.List(), (QStringList{u"c:"_s, u"d:"_s}));
    EXPECT_EQ(list.Drive(), u"c:"_s);
    EXPECT_FALSE(list.setDrive(u"D:\\Work"_s).failed());
    EXPECT_EQ(list.Drive(), u"d:"_s);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.setDrive(u"x:"_s).numero, 68);
    EXPECT_EQ(list.Drive(), u"d:"_s);
    EXPECT_EQ(changes, 1);
}

TEST_F(FileLists, FileListShowsVisibleFilesThatMatchItsPattern) {
    FileList list;
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    EXPECT_FALSE(list.setPath(u"C:\\SRC"_s).failed());
    EXPECT_EQ(list.List(), (QStringList{u"NOEXT"_s, u"Notes.TXT"_s, u"prog.asm"_s}));
    EXPECT_EQ(list.FileName(), QString());
    list.click(2);
    EXPECT_EQ(list.FileName(), u"prog.asm"_s);
    EXPECT_EQ(clicks, 1);
    list.click(7);
    EXPECT_EQ(clicks, 1);

    list.setPattern(u"*.txt;*.ASM"_s);
    EXPECT_EQ(list.List(), (QStringList{u"Notes.TXT"_s, u"prog.asm"_s}));
    EXPECT_EQ(list.FileName(), QString());
    EXPECT_EQ(list.setPath(u"C:\\Src\\none"_s).numero, 76);
}

TEST_F(FileLists, AFolderThatIsGoneListsNothingInside) {
    DirectoryList folders;
    FileList files;
    folders.setPath(u"C:\\Src\\Deep"_s);
    files.setPath(u"C:\\Src\\Deep"_s);
    ASSERT_TRUE(QDir(drives.host('C', u"Src/Deep"_s)).removeRecursively());
    folders.Refresh();
    files.Refresh();
    EXPECT_EQ(namesOf(folders), (QStringList{u"C:\\"_s, u".Src"_s, u"..Deep"_s}));
    EXPECT_TRUE(files.List().isEmpty());
}

TEST(PathInFolder, LeavesOutTheBackslashAfterADriveRoot) {
    EXPECT_EQ(pathInFolder(u"C:\\"_s, u"PROG.ASM"_s), u"C:\\PROG.ASM"_s);
    EXPECT_EQ(pathInFolder(u"C:\\SRC"_s, u"PROG.ASM"_s), u"C:\\SRC\\PROG.ASM"_s);
}
