#pragma once

#include "platform/ProgramExit.h"
#include "platform/SystemCalls.h"
#include "platform/UserInterface.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// Texts shown as texts in the failure reports.
inline void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

namespace olbrask::test {

// Drives made of folders in a temporary folder, installed as the program's drive map.
class TempDrives {
public:
    explicit TempDrives(std::initializer_list<char> letters = {'C'});
    ~TempDrives();

    // The host path of a drive path's host folder, e.g. host('C', "WINDOWS").
    QString host(char letter, const QString& relative = QString()) const;
    void makeFolder(char letter, const QString& relative) const;
    void writeBytes(char letter, const QString& relative, const QByteArray& bytes) const;
    QByteArray readBytes(char letter, const QString& relative) const;
    bool exists(char letter, const QString& relative) const;
    // The names of the files in a folder of the drive, hidden ones (temporary files) included.
    QStringList files(char letter, const QString& relative = QString()) const;

private:
    QTemporaryDir dir_;
};

// The file layer's system calls, some of them replaced for the life of the object: a fault
// put below the layer. The host's own calls are back after it.
class SystemCallsReplaced {
public:
    SystemCallsReplaced() = default;
    SystemCallsReplaced(const SystemCallsReplaced&) = delete;
    SystemCallsReplaced& operator=(const SystemCallsReplaced&) = delete;
    ~SystemCallsReplaced();

    platform::posix::SystemCalls& calls() const { return platform::posix::systemCalls(); }
};

// A disk with room for so many more bytes: a write that does not fit fails whole, as on a
// full disk (61), and leaves the room as it was.
class DiskWithRoom : public SystemCallsReplaced {
public:
    explicit DiskWithRoom(qint64 bytes);
};

// A fresh module record with its constants, a recording interface and a fixed clock.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const platform::RecordingUserInterface::Box& lastBox() const;

    platform::RecordingUserInterface ui;
};

} // namespace olbrask::test

#define EXPECT_PROGRAM_EXIT(statement) EXPECT_THROW(statement, ::olbrask::platform::ProgramExit)
