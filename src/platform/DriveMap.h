#pragma once

#include "FileError.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace olbrask::platform {

// A drive path resolved onto the host: the host path, or why it cannot be.
struct ResolvedPath {
    QString host;
    FileError error;
};

// How the last name of a path is matched. A file read may be found regardless of case, as
// the names the system writes in either case are; a file about to be created or replaced is
// the name as written, never another file whose name differs only in case.
enum class LastName { AnyCase, AsWritten };

// The drives the system sees ("C:\" and so on) and the host folders they stand for.
class DriveMap {
public:
    // "C:=/some/dir;D:=/other": every drive maps plainly onto its folder.
    static DriveMap parse(const QString& mappings);
    // C: is the host root and C:\WINDOWS stands for the user's configuration folder.
    static DriveMap standard(const QString& configFolder);

    // The drive roots in letter order, as "C:\".
    QStringList roots() const;
    bool hasDrive(QChar letter) const;

    // Each name is matched exactly, then regardless of case among the folder's
    // entries, else taken as written; the last name as lastName says. ".." never climbs
    // above the drive's root.
    ResolvedPath resolve(const QString& drivePath, LastName lastName = LastName::AnyCase) const;

    // The drive path of a host path, when some drive holds it.
    std::optional<QString> toDrivePath(const QString& hostPath) const;

    const QString& configFolder() const { return windowsFolder_; }

private:
    std::map<char16_t, QString> roots_;
    QString windowsFolder_; // empty when C:\WINDOWS is an ordinary folder
};

// The map the running program uses.
const DriveMap& drives();
void setDrives(DriveMap map);

// The map of the environment: OLBRASK_LECTEURS when set, else the standard map,
// whose configuration folder is created here, as an installed system has it.
DriveMap drivesFromEnvironment();
void installDrivesFromEnvironment();

// The drive letter of a path "X:...", in upper case; the null character for another text.
QChar driveLetterOf(const QString& path);

// The host path of a drive path, or an empty text when it has none.
QString hostPathOf(const QString& drivePath);

} // namespace olbrask::platform
