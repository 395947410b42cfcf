/*
 * Gives the tests a controlled world: drives in a temporary folder, file system calls that can be
 * made to fail, a recording interface and a fixed clock. Each of these replaces something global
 * to the program, so the destructors and TearDown put back or clear what was installed. Objects
 * that replace the same thing should therefore not overlap.
 */
#include "TestSupport.h"

#include "platform/Clock.h"
#include "platform/DriveMap.h"
#include "platform/FileLists.h"
#include "shell/ModuleCommun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace olbrask::test {

// Each letter gets its own folder and one entry in the map's text, such as "C:=" then the folder
// and a semicolon.
TempDrives::TempDrives(std::initializer_list<char> letters) {
    QString mappings;
    for (char letter : letters) {
        const QString folder = dir_.path() + u'/' + QChar::fromLatin1(letter);
        QDir().mkpath(folder);
        mappings += QChar::fromLatin1(letter) + QStringLiteral(":=") + folder + u';';
    }
    platform::setDrives(platform::DriveMap::parse(mappings));
    // Current folders remembered from earlier drives would point outside the new ones.
    platform::forgetCurrentFolders();
}

// The map is replaced before the member dir_ is destroyed, so it does not outlive the folders it
// names.
TempDrives::~TempDrives() {
    platform::setDrives(platform::DriveMap::parse(QString()));
}

QString TempDrives::host(char letter, const QString& relative) const {
    const QString folder = dir_.path() + u'/' + QChar::fromLatin1(letter);
    return relative.isEmpty() ? folder : folder + u'/' + relative;
}

void TempDrives::makeFolder(char letter, const QString& relative) const {
    QDir().mkpath(host(letter, relative));
}

void TempDrives::writeBytes(char letter, const QString& relative, const QByteArray& bytes) const {
    const QString path = host(letter, relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write the fixture";
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a test that must tell a missing file from an
// empty one also needs exists().
QByteArray TempDrives::readBytes(char letter, const QString& relative) const {
    QFile file(host(letter, relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool TempDrives::exists(char letter, const QString& relative) const {
    return QFile::exists(host(letter, relative));
}

QStringList TempDrives::files(char letter, const QString& relative) const {
    return QDir(host(letter, relative)).entryList(QDir::Files | QDir::Hidden);
}

SystemCallsReplaced::~SystemCallsReplaced() {
    // The whole table is put back, whichever calls were replaced.
    calls() = platform::posix::hostSystemCalls();
}

namespace {

// The replacement calls capture nothing, so the count lives here, shared by every DiskWithRoom.
// The last one built sets it.
qint64 roomLeft = 0;

// The bytes fit in the room left, which they then take; else errno tells of a full disk.
bool taken(size_t size) {
    // With room for 10 bytes, a write of 6 leaves 4, and a second write of 6 is refused and still
    // leaves 4.
    if (static_cast<qint64>(size) > roomLeft) {
        errno = ENOSPC;
        return false;
    }
    roomLeft -= static_cast<qint64>(size);
    return true;
}

} // namespace

DiskWithRoom::DiskWithRoom(qint64 bytes) {
    roomLeft = bytes;
    using platform::posix::hostSystemCalls;
    calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
        return taken(size) ? hostSystemCalls().write(fd, data, size) : -1;
    };
    calls().pwrite = [](int fd, const void* data, size_t size, off_t at) -> ssize_t {
        return taken(size) ? hostSystemCalls().pwrite(fd, data, size, at) : -1;
    };
    // A copy goes through the writes, which count its bytes.
    calls().copyFileRange = [](int, off_t*, int, off_t*, size_t, unsigned) -> ssize_t {
        errno = EXDEV;
        return -1;
    };
}

void ModuleTest::SetUp() {
    reinitialiserModuleCommun();
    S_InitialisationVariables();
    platform::setUi(&ui);
    platform::setFixedNow(QDateTime(QDate(2026, 12, 19), QTime(18, 30, 5)));
}

void ModuleTest::TearDown() {
    // The interface is a member of the fixture, so the global pointer must not outlive it.
    platform::setUi(nullptr);
    platform::setFixedNow(std::nullopt);
}

const platform::RecordingUserInterface::Box& ModuleTest::lastBox() const {
    // Stands in when no box was shown, so that the returned reference is valid and a test's
    // comparison fails instead of reading an empty list.
    static const platform::RecordingUserInterface::Box none;
    return ui.boxes.empty() ? none : ui.boxes.back();
}

} // namespace olbrask::test
