#include "platform/BinaryFiles.h"
#include "platform/FileOps.h"
#include "platform/ProgramExit.h"
#include "platform/TextFiles.h"
#include "support/TestSupport.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

TEST(FileOps, ProbeTellsAMissingFileFromEveryOtherFailure) {
    test::TempDrives drives;
    drives.makeFolder('C', u"WINDOWS"_s);
    EXPECT_TRUE(probeForReading(u"C:\\WINDOWS\\OLBRASK.ini"_s).isMissingFile());
    EXPECT_FALSE(probeForReading(u"C:\\NOWIN\\OLBRASK.ini"_s).isMissingFile());
    EXPECT_FALSE(probeForReading(u"D:\\WINDOWS\\OLBRASK.ini"_s).isMissingFile());
    drives.writeBytes('C', u"WINDOWS/OLBRASK.ini"_s, "");
    EXPECT_FALSE(probeForReading(u"c:\\windows\\olbrask.INI"_s).failed());
}

TEST(FileOps, CopiesAndDeletes) {
    test::TempDrives drives;
    drives.writeBytes('C', u"a.bin"_s, QByteArray("\x00\xFF\r\n", 4));
    drives.writeBytes('C', u"b.bin"_s, "older and longer");
    EXPECT_FALSE(copyFile(u"C:\\a.bin"_s, u"C:\\b.bin"_s).failed());
    EXPECT_EQ(drives.readBytes('C', u"b.bin"_s), QByteArray("\x00\xFF\r\n", 4));
    EXPECT_TRUE(fileDateTime(u"C:\\b.bin"_s).dateTime.isValid());
    EXPECT_EQ(copyFile(u"C:\\none"_s, u"C:\\c.bin"_s).numero, 53);
    EXPECT_FALSE(deleteFile(u"C:\\b.bin"_s).failed());
    EXPECT_FALSE(drives.exists('C', u"b.bin"_s));
    EXPECT_EQ(deleteFile(u"C:\\b.bin"_s).numero, 53);
}

// A file read may be found under a name of another case; a file made, replaced or deleted
// is the name as written, and its twin of another case stays as it was.
TEST(FileOps, AFileMadeOrDeletedIsTheNameAsWrittenNeverItsTwinOfAnotherCase) {
    test::TempDrives drives;
    drives.writeBytes('C', u"t.txt"_s, "twin");
    drives.writeBytes('C', u"a.bin"_s, "source");
    EXPECT_TRUE(fileHolds(u"C:\\T.TXT"_s, "twin"));
    EXPECT_EQ(deleteFile(u"C:\\T.TXT"_s).numero, 53);
    EXPECT_FALSE(copyFile(u"C:\\a.bin"_s, u"C:\\T.TXT"_s).failed());
    EXPECT_EQ(drives.readBytes('C', u"T.TXT"_s), QByteArray("source"));
    {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\A.BIN"_s).failed());
        writer.write(u"text"_s);
    }
    EXPECT_EQ(drives.readBytes('C', u"A.BIN"_s), QByteArray("text"));
    EXPECT_FALSE(deleteFile(u"C:\\T.TXT"_s).failed());
    EXPECT_FALSE(drives.exists('C', u"T.TXT"_s));
    EXPECT_EQ(drives.readBytes('C', u"t.txt"_s), QByteArray("twin"));
    EXPECT_EQ(drives.readBytes('C', u"a.bin"_s), QByteArray("source"));
}

// A copy larger than any block either way holds every byte in its place, and an empty
// file gives an empty copy.
TEST(FileOps, CopiesEveryByteOfALargeOrEmptyFile) {
    test::TempDrives drives;
    QByteArray octets;
    for (int i = 0; i < 300000; ++i)
        octets.append(static_cast<char>((i * 7) ^ (i >> 8)));
    drives.writeBytes('C', u"grand.bin"_s, octets);
    drives.writeBytes('C', u"vide.bin"_s, QByteArray());
    drives.writeBytes('C', u"copie.bin"_s, "earlier");
    EXPECT_FALSE(copyFile(u"C:\\grand.bin"_s, u"C:\\copie.bin"_s).failed());
    EXPECT_EQ(drives.readBytes('C', u"copie.bin"_s), octets);
    EXPECT_FALSE(copyFile(u"C:\\vide.bin"_s, u"C:\\copie.bin"_s).failed());
    EXPECT_EQ(drives.readBytes('C', u"copie.bin"_s), QByteArray());
    EXPECT_EQ(drives.files('C').size(), 3);
}

// A target that already holds the source's bytes keeps its file; one byte apart, even
// at the very end of a file of several blocks, and it is replaced.
TEST(FileOps, ACopyOntoTheSameBytesLeavesTheTargetsFile) {
    test::TempDrives drives;
    QByteArray octets;
    for (int i = 0; i < 200000; ++i)
        octets.append(static_cast<char>(i * 13));
    drives.writeBytes('C', u"source.asm"_s, octets);
    drives.writeBytes('C', u"copie.asm"_s, octets);
    const auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(drives.host('C', u"copie.asm"_s)).constData(), &st);
        return st.st_ino;
    };
    const auto avant = inode();
    EXPECT_FALSE(copyFile(u"C:\\source.asm"_s, u"C:\\copie.asm"_s).failed());
    EXPECT_EQ(inode(), avant);

    QByteArray autre = octets;
    autre.back() = static_cast<char>(autre.back() + 1);
    drives.writeBytes('C', u"copie.asm"_s, autre);
    const auto ecrit = inode();
    EXPECT_FALSE(copyFile(u"C:\\source.asm"_s, u"C:\\copie.asm"_s).failed());
    EXPECT_EQ(drives.readBytes('C', u"copie.asm"_s), octets);
    EXPECT_NE(inode(), ecrit);
}

TEST(BinaryReader, ReadsAnywhereInTheFile) {
    test::TempDrives drives;
    drives.writeBytes('C', u"a.bin"_s, "0123456789");
    BinaryReader reader;
    ASSERT_FALSE(reader.open(u"C:\\a.bin"_s).failed());
    EXPECT_EQ(reader.size(), 10);
    EXPECT_EQ(reader.read(7, 100), QByteArray("789"));
    EXPECT_EQ(reader.read(2, 3), QByteArray("234"));
    EXPECT_EQ(reader.read(10, 1), QByteArray());
}

// Every byte as given, none changed nor added; the earlier file stays until the close puts
// the new one in its place, under a temporary name that ends as asked meanwhile.
TEST(BinaryWriter, ReplacesTheFileWithItsBytesOnlyWhenClosed) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    QByteArray octets;
    for (int i = 0; i < 256; ++i)
        octets += static_cast<char>(i);
    octets += QByteArray(100000, 'n') + "\r\n\n\r";
    BinaryWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\out.txt"_s, u" le 250105.txt"_s).failed());
    writer.write(octets.first(300));
    writer.write(QByteArrayView());
    writer.write(octets.sliced(300));
    const QString temporaire = writer.temporaryPath();
    EXPECT_TRUE(temporaire.startsWith(u"C:\\"_s)) << temporaire.toStdString();
    EXPECT_TRUE(temporaire.endsWith(u" le 250105.txt"_s)) << temporaire.toStdString();
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.readBytes('C', temporaire.sliced(3)), octets);
    EXPECT_FALSE(writer.close().failed());
    EXPECT_FALSE(writer.writeError().failed());
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), octets);
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
}

// Discarded, or unwound by the end of the program, it leaves the earlier file, or none.
TEST(BinaryWriter, DroppedLeavesTheEarlierFileOrNone) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    for (const QString& path : {u"C:\\out.txt"_s, u"C:\\new.txt"_s}) {
        {
            BinaryWriter writer;
            ASSERT_FALSE(writer.open(path).failed());
            writer.write("half");
            writer.discard();
        }
        try {
            BinaryWriter writer;
            ASSERT_FALSE(writer.open(path).failed());
            writer.write("half");
            endProgram();
        } catch (const ProgramExit&) {
        }
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
}

// A failure of the bytes is the temporary file's, kept from the first write that fails to
// the close; a failure of the rename is the target's alone.
TEST(BinaryWriter, TellsTheFailureOfTheBytesFromThatOfTheRename) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    BinaryWriter writer;
    EXPECT_EQ(writer.open(u"C:\\nofolder\\x.txt"_s).numero, 76);
    EXPECT_EQ(writer.open(u"D:\\x.txt"_s).numero, 68);
    {
        ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
        test::DiskWithRoom disque(4);
        writer.write("abc");
        writer.write("de");
        EXPECT_EQ(writer.writeError().numero, 61);
        writer.write("f");
        EXPECT_EQ(writer.close().numero, 61);
    }
    EXPECT_EQ(writer.writeError().numero, 61);
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    {
        ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
        writer.write("new");
        test::SystemCallsReplaced refus;
        refus.calls().rename = [](const char*, const char*) {
            errno = EACCES;
            return -1;
        };
        EXPECT_EQ(writer.close().numero, 70);
        EXPECT_FALSE(writer.writeError().failed());
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
}

TEST(RecordFile, KeepsFixedLengthRecordsNumberedFromOne) {
    test::TempDrives drives;
    drives.writeBytes('C', u"r.txt"_s, "stale records");
    {
        RecordFile records;
        ASSERT_FALSE(records.open(u"C:\\r.txt"_s, 5, true).failed());
        EXPECT_EQ(records.count(), 0);
        records.putRange(2, u"bé   "_s);
        records.putRange(1, u"abcde"_s);
        EXPECT_EQ(records.count(), 2);
        EXPECT_EQ(records.getRange(1, 1), u"abcde"_s);
        EXPECT_EQ(records.getRange(2, 1), u"bé   "_s);
        EXPECT_EQ(records.getRange(2, 2), u"bé        "_s);
        EXPECT_EQ(drives.readBytes('C', u"r.txt"_s), QByteArray("stale records"));
        EXPECT_FALSE(records.close().failed());
    }
    EXPECT_EQ(drives.readBytes('C', u"r.txt"_s), QByteArray("abcdeb\xE9   "));
}

// Held, the file written stays its writer's until put in place: another writer of the same
// name meanwhile neither deletes it nor gives it its records; dropped, it leaves the file
// of the name as it was.
TEST(RecordFile, AHeldFileStaysItsWritersUntilPutInPlace) {
    test::TempDrives drives;
    RecordFile mine;
    ASSERT_FALSE(mine.open(u"C:\\r.txt"_s, 3, true, true).failed());
    mine.putRange(1, u"aaa"_s);
    EXPECT_FALSE(mine.close().failed());
    EXPECT_TRUE(mine.pending());
    EXPECT_FALSE(drives.exists('C', u"r.txt"_s));
    {
        RecordFile theirs;
        ASSERT_FALSE(theirs.open(u"C:\\r.txt"_s, 3, true, true).failed());
        theirs.putRange(1, u"bbbccc"_s);
        EXPECT_FALSE(theirs.commit().failed());
        EXPECT_EQ(deleteFile(u"C:\\r.txt"_s).numero, 0);
    }
    ASSERT_FALSE(mine.open(u"C:\\r.txt"_s, 3, false).failed());
    EXPECT_FALSE(mine.pending());
    EXPECT_EQ(mine.count(), 1);
    EXPECT_EQ(mine.getRange(1, 1), u"aaa"_s);
    mine.putRange(2, u"ddd"_s);
    EXPECT_FALSE(mine.commit().failed());
    EXPECT_EQ(drives.readBytes('C', u"r.txt"_s), QByteArray("aaaddd"));

    ASSERT_FALSE(mine.open(u"C:\\r.txt"_s, 3, true, true).failed());
    mine.putRange(1, u"eee"_s);
    mine.close();
    mine.discard();
    EXPECT_FALSE(mine.pending());
    EXPECT_EQ(drives.readBytes('C', u"r.txt"_s), QByteArray("aaaddd"));
    EXPECT_EQ(drives.files('C'), QStringList{u"r.txt"_s});
}
