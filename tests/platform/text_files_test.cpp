#include "platform/Cp1252.h"
#include "platform/DriveMap.h"
#include "platform/TextFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace olbrask;
using namespace olbrask::platform;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList readAll(TextReader& reader) {
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines.append(line);
    return lines;
}

QStringList readAll(const QString& path) {
    TextReader reader;
    EXPECT_FALSE(reader.open(path).failed());
    return readAll(reader);
}

} // namespace

TEST(TextReader, EndsLinesAtCrLfLfOrCr) {
    test::TempDrives drives;
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {u"a"_s}},
        {"a\r\nb\r\n", {u"a"_s, u"b"_s}},
        {"a\nb", {u"a"_s, u"b"_s}},
        {"a\rb\r", {u"a"_s, u"b"_s}},
        {"a\r\n\r\n\n\rb", {u"a"_s, u""_s, u""_s, u""_s, u"b"_s}},
        {"\r\n", {u""_s}},
        {QByteArray("x\0y\xE9\r\n", 6), {u"x"_s + QChar(0) + u"yé"_s}},
    };
    for (const Case& c : cases) {
        drives.writeBytes('C', u"t.txt"_s, c.bytes);
        EXPECT_EQ(readAll(u"C:\\t.txt"_s), c.lines) << c.bytes.toHex().constData();
    }
}

TEST(TextReader, JoinsLinesAcrossItsReadBuffer) {
    test::TempDrives drives;
    // A CR LF split by the 64 KiB buffer, then a line of a megabyte.
    QByteArray bytes(65535, 'a');
    bytes += "\r\nb\r\n";
    bytes += QByteArray(1 << 20, 'c');
    drives.writeBytes('C', u"t.txt"_s, bytes);
    const QStringList lines = readAll(u"C:\\t.txt"_s);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 65535);
    EXPECT_EQ(lines[1], u"b"_s);
    EXPECT_EQ(lines[2].size(), 1 << 20);
}

// Every end of line put at each place around the end of the reader's first 64 KiB block,
// on a line that began inside the block: each line comes back whole, as a plain cut gives it.
TEST(TextReader, EndsEveryLineWhereverTheBlocksFall) {
    test::TempDrives drives;
    for (const QByteArray& fin :
         {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n"), QByteArray("\r\r\n")})
        for (int decalage = 0; decalage < 4; ++decalage) {
            // "aaa" and its end take 5 bytes; the second line's end starts at 65535 - decalage.
            const QByteArray deuxieme(65530 - decalage, 'b');
            drives.writeBytes('C', u"t.txt"_s, "aaa\r\n" + deuxieme + fin + "c\r\nd");
            QStringList attendues{u"aaa"_s, QString::fromLatin1(deuxieme)};
            if (fin == "\r\r\n") attendues << QString();
            attendues << u"c"_s << u"d"_s;
            EXPECT_EQ(readAll(u"C:\\t.txt"_s), attendues) << fin.toHex().constData() << decalage;
        }
}

// A line longer than the cut comes back as its start, the rest of it passed over, on
// either side of the reader's 64 KiB blocks; the lines around it come back whole.
TEST(TextReader, CutsTheLinesLongerThanAskedAndReadsOn) {
    test::TempDrives drives;
    QByteArray bytes = "abcd\nabcde\r\n";
    bytes += QByteArray(65530, 'x') + "\r";
    bytes += QByteArray(1 << 20, 'y') + "\nz\n";
    bytes += QByteArray(70000, 'w');
    drives.writeBytes('C', u"t.txt"_s, bytes);
    TextReader reader;
    reader.setLineCut(4);
    ASSERT_FALSE(reader.open(u"C:\\t.txt"_s).failed());
    const struct {
        QString line;
        bool cut;
    } expected[] = {{u"abcd"_s, false}, {u"abcd"_s, true}, {u"xxxx"_s, true},
                    {u"yyyy"_s, true},  {u"z"_s, false},   {u"wwww"_s, true}};
    QString line;
    for (const auto& e : expected) {
        ASSERT_TRUE(reader.readLine(line));
        EXPECT_EQ(line, e.line);
        EXPECT_EQ(reader.lineCut(), e.cut) << qPrintable(e.line);
    }
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_FALSE(reader.error().failed());
}

TEST(TextReader, TellsWhyAFileCannotBeOpened) {
    test::TempDrives drives;
    drives.makeFolder('C', u"dir"_s);
    // Only regular files are read: a FIFO would wait for a writer, a device never end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(drives.host('C', u"fifo"_s)), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, drives.host('C', u"zero.txt"_s)));
    struct Case {
        QString path;
        int numero;
    };
    const Case cases[] = {
        {u"C:\\missing.txt"_s, 53}, {u"C:\\nofolder\\missing.txt"_s, 76},
        {u"E:\\x.txt"_s, 68},       {u"C:\\dir"_s, 75},
        {u"C:\\fifo"_s, 75},        {u"C:\\zero.txt"_s, 75},
    };
    for (const Case& c : cases) {
        TextReader reader;
        const FileError error = reader.open(c.path);
        EXPECT_EQ(error.numero, c.numero) << qPrintable(c.path);
        EXPECT_FALSE(error.description.isEmpty());
        EXPECT_FALSE(reader.isOpen());
    }
}

TEST(TextWriter, EndsEveryLineWithCrLfInCodePage1252) {
    test::TempDrives drives;
    {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
        writer.writeLine(u"é€"_s);
        writer.write(u"ab"_s);
        writer.writeLine(u"c"_s);
        writer.write(u"no end"_s);
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("\xE9\x80\r\nabc\r\nno end"));
}

TEST(TextWriter, ReplacesTheFileOnlyWhenClosed) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "old");
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
    writer.writeLine(QString(100000, u'n'));
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("old"));
    EXPECT_FALSE(writer.close().failed());
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s).size(), 100002);
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
}

// The earlier file gives way whole, renamed over: the name holds the new text with the
// earlier file's permissions, another link to the earlier file keeps its text, and
// nothing else stays in the folder.
TEST(TextWriter, ReplacesTheEarlierFileAsARenameOverItDoes) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "old");
    const QByteArray cible = QFile::encodeName(drives.host('C', u"out.txt"_s));
    const QByteArray lien = QFile::encodeName(drives.host('C', u"link.txt"_s));
    ASSERT_EQ(::chmod(cible.constData(), 0640), 0);
    ASSERT_EQ(::link(cible.constData(), lien.constData()), 0);
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
    writer.write(u"new"_s);
    EXPECT_FALSE(writer.close().failed());
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("new"));
    EXPECT_EQ(drives.readBytes('C', u"link.txt"_s), QByteArray("old"));
    struct stat st {};
    ASSERT_EQ(::stat(cible.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(drives.files('C'), (QStringList{u"link.txt"_s, u"out.txt"_s}));
    // A first write, with no earlier file, is renamed into place.
    TextWriter nouveau;
    ASSERT_FALSE(nouveau.open(u"C:\\new.txt"_s).failed());
    EXPECT_FALSE(nouveau.close().failed());
    EXPECT_TRUE(QFile::exists(drives.host('C', u"new.txt"_s)));
}

// The earlier file is let go in the background once renamed over: no descriptor of it
// stays open, however many times a file is replaced.
TEST(TextWriter, LetsGoOfEveryFileItReplaced) {
    test::TempDrives drives;
    // Only this test's own: other tests' files may still be let go meanwhile.
    const QString dossier = drives.host('C');
    const auto descripteursOuverts = [&dossier] {
        const QDir fd(u"/proc/self/fd"_s);
        qsizetype n = 0;
        for (const QString& nom : fd.entryList(QDir::Files | QDir::System))
            n += QFile::symLinkTarget(fd.filePath(nom)).startsWith(dossier);
        return n;
    };
    for (int i = 0; i < 20; ++i) {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
        writer.writeLine(QString::number(i));
        ASSERT_FALSE(writer.close().failed());
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("19\r\n"));
    // The background closes them soon after; a leak would stay.
    for (int attente = 0; attente < 500 && descripteursOuverts() > 0; ++attente)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(descripteursOuverts(), 0);
}

TEST(TextWriter, AppendsToTheEndOfAFile) {
    test::TempDrives drives;
    drives.writeBytes('C', u"log.txt"_s, "a\r\n");
    {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\log.txt"_s, TextWriter::Mode::Ajouter).failed());
        writer.writeLine(u"b"_s);
    }
    EXPECT_EQ(drives.readBytes('C', u"log.txt"_s), QByteArray("a\r\nb\r\n"));
}

TEST(TextWriter, TellsWhyAFileCannotBeWritten) {
    test::TempDrives drives;
    drives.makeFolder('C', u"dir"_s);
    for (const auto mode :
         {TextWriter::Mode::Remplacer, TextWriter::Mode::Ajouter, TextWriter::Mode::Retenir}) {
        TextWriter writer;
        EXPECT_EQ(writer.open(u"C:\\nofolder\\x.txt"_s, mode).numero, 76);
        EXPECT_EQ(writer.open(u"C:\\dir"_s, mode).numero, 75);
        EXPECT_EQ(writer.open(u"D:\\x.txt"_s, mode).numero, 68);
        EXPECT_FALSE(writer.isOpen());
    }
}

TEST(TextWriter, ReportsAFullDiskAtClose) {
    if (!QFile::exists(u"/dev/full"_s)) GTEST_SKIP() << "no /dev/full here";
    setDrives(DriveMap::parse(u"C:=/dev"_s));
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\full"_s, TextWriter::Mode::Ajouter).failed());
    writer.writeLine(u"x"_s);
    EXPECT_EQ(writer.close().numero, 61);
    setDrives(DriveMap::parse(QString()));
}

TEST(TextWriter, DropsAReplacementThatAnExceptionUnwinds) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    try {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
        writer.writeLine(u"half"_s);
        endProgram();
    } catch (const ProgramExit&) {
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
}

TEST(TextWriter, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    test::TempDrives drives;
    drives.writeBytes('C', u"real.txt"_s, "old");
    ASSERT_TRUE(QFile::link(drives.host('C', u"real.txt"_s), drives.host('C', u"link.txt"_s)));
    {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\link.txt"_s).failed());
        writer.writeLine(u"new"_s);
    }
    EXPECT_TRUE(QFileInfo(drives.host('C', u"link.txt"_s)).isSymLink());
    EXPECT_EQ(drives.readBytes('C', u"real.txt"_s), QByteArray("new\r\n"));
}

// The host says the file may not be written, whoever runs the test.
TEST(TextWriter, RefusesToReplaceAFileThatMayNotBeWritten) {
    test::TempDrives drives;
    drives.writeBytes('C', u"ro.txt"_s, "kept");
    test::SystemCallsReplaced fault;
    fault.calls().access = [](const char*, int) {
        errno = EACCES;
        return -1;
    };
    TextWriter writer;
    EXPECT_EQ(writer.open(u"C:\\ro.txt"_s).numero, 70);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(drives.readBytes('C', u"ro.txt"_s), QByteArray("kept"));
    EXPECT_EQ(drives.files('C'), QStringList{u"ro.txt"_s});
}

// Lines are widened and narrowed several characters at a time: a character outside
// ASCII keeps its code-page byte wherever it stands in a line or in a piece of one.
TEST(TextFiles, EveryCharacterKeepsItsByteWhereverItStandsInALine) {
    test::TempDrives drives;
    QByteArray octets;
    QStringList lignes;
    for (int longueur = 1; longueur <= 40; ++longueur)
        for (int position = 0; position < longueur; ++position)
            for (const char haut : {'\x80', '\x9D', '\xE9'}) {
                QByteArray ligne(longueur, 'a' + position % 26);
                ligne[position] = haut;
                octets += ligne + "\r\n";
                lignes.append(decodeCp1252(ligne));
            }
    drives.writeBytes('C', u"in.txt"_s, octets);
    EXPECT_EQ(readAll(u"C:\\in.txt"_s), lignes);

    {
        TextWriter writer;
        ASSERT_FALSE(writer.open(u"C:\\out.txt"_s).failed());
        // Each line cut in pieces of lengths 1, 3, 5, 9 and 17, as the listing lines are.
        for (const QString& ligne : lignes) {
            const QStringView l = ligne;
            const auto piece = [&](qsizetype de, qsizetype n) {
                return l.mid(std::min(de, l.size()), n);
            };
            writer.writeLine({piece(0, 1), piece(1, 3), piece(4, 5), piece(9, 9), piece(18, 17),
                              piece(35, 100)});
        }
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), octets);
}

TEST(TextWriter, ReplacesOnlyRegularFilesEvenThroughALink) {
    test::TempDrives drives;
    ASSERT_EQ(::mkfifo(QFile::encodeName(drives.host('C', u"fifo"_s)), 0600), 0);
    ASSERT_TRUE(QFile::link(drives.host('C', u"fifo"_s), drives.host('C', u"to-fifo.txt"_s)));
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, drives.host('C', u"to-null.txt"_s)));
    for (const QString& path : {u"C:\\fifo"_s, u"C:\\to-fifo.txt"_s, u"C:\\to-null.txt"_s}) {
        TextWriter writer;
        EXPECT_EQ(writer.open(path).numero, 75) << qPrintable(path);
        EXPECT_FALSE(writer.isOpen());
    }
    EXPECT_TRUE(QFileInfo(drives.host('C', u"to-null.txt"_s)).isSymLink());
    EXPECT_FALSE(QFileInfo(drives.host('C', u"fifo"_s)).isFile());
}

// A name the folder takes is one its temporary file takes too, up to the longest.
TEST(TextWriter, ReplacesAFileWhateverTheLengthOfItsName) {
    test::TempDrives drives;
    for (const int length : {1, 2, 3, 200, 255}) {
        const QString name = QString(length, u'n');
        drives.writeBytes('C', name, "old");
        {
            TextWriter writer;
            ASSERT_FALSE(writer.open(u"C:\\"_s + name).failed()) << length;
            writer.write(u"new"_s);
            EXPECT_FALSE(writer.close().failed()) << length;
        }
        EXPECT_EQ(drives.readBytes('C', name), QByteArray("new")) << length;
        EXPECT_EQ(drives.files('C'), QStringList{name});
        QFile::remove(drives.host('C', name));
    }
}

TEST(TextWriter, DiscardedLeavesTheEarlierFileOrNone) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    for (const QString& path : {u"C:\\out.txt"_s, u"C:\\new.txt"_s}) {
        TextWriter writer;
        ASSERT_FALSE(writer.open(path).failed());
        writer.writeLine(QString(200000, u'x'));
        writer.discard();
        EXPECT_FALSE(writer.isOpen());
    }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
}

// A folder made read-only once the file is written: the host refuses the rename and the
// deletion, whoever runs the test, until the folder allows them again.
TEST(TextWriter, ATemporaryFileTheFolderKeptGoesOnceTheFolderAllows) {
    test::TempDrives drives;
    drives.makeFolder('C', u"ro"_s);
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\ro\\out.txt"_s).failed());
    writer.writeLine(u"x"_s);
    {
        test::SystemCallsReplaced readOnly;
        readOnly.calls().rename = [](const char*, const char*) {
            errno = EACCES;
            return -1;
        };
        readOnly.calls().unlink = [](const char*) {
            errno = EACCES;
            return -1;
        };
        EXPECT_EQ(writer.close().numero, 70);
        EXPECT_EQ(drives.files('C', u"ro"_s).size(), 1);
        posix::removeLeftoverTemporaries();
        EXPECT_EQ(drives.files('C', u"ro"_s).size(), 1);
    }
    posix::removeLeftoverTemporaries();
    EXPECT_TRUE(drives.files('C', u"ro"_s).isEmpty());
}

// Bytes in memory are cut into lines by the rules a file is: each case read both ways.
TEST(TextReader, ReadsBytesInMemoryAsItReadsAFile) {
    test::TempDrives drives;
    const QByteArray cases[] = {
        "",
        "a",
        "a\r\nb\r\n",
        "a\nb",
        "a\rb\r",
        "a\r\n\r\n\n\rb",
        "\r",
        QByteArray("x\0y\xE9\r\n", 6),
        QByteArray(70000, 'a') + "\r\n" + QByteArray(100000, 'b') + "\rc\r",
    };
    for (const QByteArray& bytes : cases) {
        drives.writeBytes('C', u"t.txt"_s, bytes);
        TextReader reader;
        reader.openBytes(bytes);
        EXPECT_TRUE(reader.isOpen());
        EXPECT_EQ(readAll(reader), readAll(u"C:\\t.txt"_s)) << bytes.left(12).toHex().constData();
        EXPECT_FALSE(reader.error().failed());
        reader.close();
        EXPECT_FALSE(reader.isOpen());
    }
}

// Held, the bytes are readable at once but reach the file only when committed: until
// then the earlier file stays as it was, beside the temporary file made at open.
TEST(TextWriter, HeldBytesReachTheFileOnlyWhenCommitted) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\out.txt"_s, TextWriter::Mode::Retenir).failed());
    // More than the chunks a writer that does not hold writes out on the way.
    const QString longue(300000, u'x');
    writer.writeLine(u"é€"_s);
    writer.writeLine({longue, u"y"_s});
    writer.write(u"z"_s);
    const QByteArray bytes = "\xE9\x80\r\n" + QByteArray(300000, 'x') + "y\r\nz";
    EXPECT_FALSE(writer.close().failed());
    EXPECT_TRUE(writer.pending());
    EXPECT_EQ(writer.held(), bytes);
    writer.writeLine(u"after its close"_s);
    EXPECT_EQ(writer.held(), bytes);
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.files('C').size(), 2);

    EXPECT_FALSE(writer.commit().failed());
    EXPECT_FALSE(writer.pending());
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), bytes);
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
    EXPECT_FALSE(writer.commit().failed());
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), bytes);
}

// Megabytes held: their memory grows, moved or not, and the bytes keep their order.
TEST(TextWriter, HeldBytesStayWholeAsTheirMemoryGrows) {
    test::TempDrives drives;
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\big.txt"_s, TextWriter::Mode::Retenir).failed());
    QByteArray expected;
    for (int i = 0; i < 45000; ++i) {
        const QByteArray line =
            QByteArray::number(i) + QByteArray(200 + i % 61, char('a' + i % 26));
        writer.writeLine(QString::fromLatin1(line));
        expected += line + "\r\n";
    }
    ASSERT_GT(expected.size(), 8 << 20);
    writer.close();
    EXPECT_TRUE(writer.held() == expected);
    TextReader reader;
    reader.openBytes(writer.held());
    QString line;
    for (int i : {0, 1, 2})
        ASSERT_TRUE(reader.readLine(line)) << i;
    EXPECT_EQ(line, u"2"_s + QString(202, u'c'));
    EXPECT_FALSE(writer.commit().failed());
    EXPECT_TRUE(drives.readBytes('C', u"big.txt"_s) == expected);
}

TEST(TextWriter, HeldBytesDiscardedLeaveTheEarlierFileOrNone) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    // One writer for every case: what it dropped never shows in what it holds next.
    TextWriter writer;
    for (const QString& path : {u"C:\\out.txt"_s, u"C:\\new.txt"_s})
        for (const bool closedFirst : {false, true}) {
            ASSERT_FALSE(writer.open(path, TextWriter::Mode::Retenir).failed());
            writer.writeLine(QString(200000, u'x'));
            if (closedFirst) writer.close();
            writer.discard();
            EXPECT_FALSE(writer.pending());
            EXPECT_TRUE(writer.held().isEmpty());
            EXPECT_FALSE(writer.commit().failed());
        }
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
    ASSERT_FALSE(writer.open(u"C:\\new.txt"_s, TextWriter::Mode::Retenir).failed());
    writer.writeLine(u"again"_s);
    EXPECT_EQ(writer.held(), "again\r\n");
    EXPECT_FALSE(writer.commit().failed());
    EXPECT_EQ(drives.readBytes('C', u"new.txt"_s), QByteArray("again\r\n"));
}

// As any replacement: committed when it goes out of scope, dropped when an exception
// (the end of the program) unwinds it, open or held.
TEST(TextWriter, HeldBytesOutOfScopeAreCommittedUnlessAnExceptionUnwindsThem) {
    test::TempDrives drives;
    for (const bool closedFirst : {false, true}) {
        drives.writeBytes('C', u"out.txt"_s, "earlier");
        try {
            TextWriter writer;
            ASSERT_FALSE(writer.open(u"C:\\out.txt"_s, TextWriter::Mode::Retenir).failed());
            writer.writeLine(u"half"_s);
            if (closedFirst) writer.close();
            endProgram();
        } catch (const ProgramExit&) {
        }
        EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
        EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
        {
            TextWriter writer;
            ASSERT_FALSE(writer.open(u"C:\\out.txt"_s, TextWriter::Mode::Retenir).failed());
            writer.writeLine(u"whole"_s);
            if (closedFirst) writer.close();
        }
        EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("whole\r\n"));
        EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
    }
}

// The bytes written at commit may not fit: the failure is told, the earlier file kept.
TEST(TextWriter, ReportsHeldBytesThatCannotBeWrittenAtCommit) {
    test::TempDrives drives;
    drives.writeBytes('C', u"out.txt"_s, "earlier");
    TextWriter writer;
    ASSERT_FALSE(writer.open(u"C:\\out.txt"_s, TextWriter::Mode::Retenir).failed());
    writer.writeLine(QString(5000, u'x'));
    writer.close();
    FileError error;
    {
        const test::DiskWithRoom disque(1000);
        error = writer.commit();
    }
    EXPECT_TRUE(error.failed());
    EXPECT_EQ(error.numero, 61);
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_FALSE(writer.pending());
    EXPECT_EQ(drives.readBytes('C', u"out.txt"_s), QByteArray("earlier"));
    EXPECT_EQ(drives.files('C'), QStringList{u"out.txt"_s});
}
