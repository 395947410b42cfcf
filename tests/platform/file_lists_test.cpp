#include "platform/FileLists.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST_F(FileLists, FileListShowsVisibleFiles) {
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

// A "\" in a host name would make its drive path stand for another file, and a character
// outside the code page would not survive the settings file: such names are not offered.
TEST_F(FileLists, AHostNameThatIsNoDosNameIsNotOffered) {
    drives.writeBytes('C', u"Src/Deep/a\\x.asm"_s, "not offered");
    drives.writeBytes('C', u"Src/Deep/a/x.asm"_s, "another file");
    drives.writeBytes('C', u"Src/Deep/\u03B1.asm"_s, "not offered");
    drives.writeBytes('C', u"Src/Deep/\u00E9t\u00E9.asm"_s, "offered");
    drives.makeFolder('C', u"Src/Deep/b\\c"_s);
    DirectoryList folders;
    FileList files;
    folders.setPath(u"C:\\Src\\Deep"_s);
    files.setPath(u"C:\\Src\\Deep"_s);
    EXPECT_EQ(namesOf(folders), (QStringList{u"C:\\"_s, u".Src"_s, u"..Deep"_s, u"...a"_s}));
    EXPECT_EQ(files.List(), QStringList{u"\u00E9t\u00E9.asm"_s});
}

TEST_F(FileLists, ARefreshKeepsTheChosenFileWhileItIsListed) {
    FileList files;
    int clicks = 0;
    files.Click = [&] { ++clicks; };
    files.setPath(u"C:\\Src"_s);
    files.click(2);
    drives.writeBytes('C', u"Src/prog [sortie].txt"_s, "x");
    files.Refresh();
    EXPECT_EQ(files.List(),
              (QStringList{u"NOEXT"_s, u"Notes.TXT"_s, u"prog [sortie].txt"_s, u"prog.asm"_s}));
    EXPECT_EQ(files.FileName(), u"prog.asm"_s);
    QFile::remove(drives.host('C', u"Src/prog.asm"_s));
    files.Refresh();
    EXPECT_EQ(files.FileName(), QString());
    EXPECT_EQ(clicks, 1);
}

// The lists show a folder's entries as the toolkit's own listing sorted regardless of
// case does: links taken for what they lead to, hidden names, FIFOs and links that lead
// nowhere left out, and names that differ in case, accents, digits and signs in order.
TEST_F(FileLists, TheListsShowTheEntriesInTheOrderOfTheToolkitsListing) {
    const QString dossier = u"Src/Deep"_s;
    for (const QString& nom :
         {u"b.asm"_s, u"A.asm"_s, u"a_b"_s, u"a.b"_s, u"Ab"_s, u"ab1"_s, u"AB2"_s, u"10"_s, u"9"_s,
          u"\u00E9t\u00E9.txt"_s, u"Z\u00E8bre"_s, u"\u00B5.txt"_s, u"_x"_s, u"~y"_s, u"[z]"_s,
          u"E.ASM"_s, u".cache"_s})
        drives.writeBytes('C', dossier + u'/' + nom, "x");
    for (const QString& nom : {u"zeta"_s, u"Alpha"_s, u"\u00C9t\u00E9"_s, u".git"_s})
        drives.makeFolder('C', dossier + u'/' + nom);
    const QString hote = drives.host('C', dossier);
    ASSERT_TRUE(QFile::link(hote + u"/b.asm"_s, hote + u"/Lien.asm"_s));
    ASSERT_TRUE(QFile::link(hote + u"/zeta"_s, hote + u"/lienDossier"_s));
    ASSERT_TRUE(QFile::link(hote + u"/absent"_s, hote + u"/perdu.asm"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(hote + u"/tube"_s).constData(), 0600), 0);

    const auto attendu = [&](QDir::Filters genre) {
        return QDir(hote).entryList(genre | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    };
    FileList files;
    files.setPath(u"C:\\Src\\Deep"_s);
    EXPECT_EQ(files.List(), attendu(QDir::Files));
    DirectoryList folders;
    folders.setPath(u"C:\\Src\\Deep"_s);
    QStringList dedans = namesOf(folders).mid(3);
    for (QString& nom : dedans)
        nom.remove(0, 3);
    EXPECT_EQ(dedans, attendu(QDir::Dirs));
    EXPECT_EQ(files.List().size(), 17);
}

TEST(PathInFolder, LeavesOutTheBackslashAfterADriveRoot) {
    EXPECT_EQ(pathInFolder(u"C:\\"_s, u"PROG.ASM"_s), u"C:\\PROG.ASM"_s);
    EXPECT_EQ(pathInFolder(u"C:\\SRC"_s, u"PROG.ASM"_s), u"C:\\SRC\\PROG.ASM"_s);
}
