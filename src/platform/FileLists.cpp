#include "FileLists.h"

#include "Cp1252.h"
#include "DriveMap.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

namespace {

std::map<char16_t, QString>& currentFolders() {
    static std::map<char16_t, QString> folders;
    return folders;
}

QString rootOf(QChar letter) {
    return letter + u":\\"_s;
}

struct Folder {
    QString drivePath; // canonical: the names as the disk writes them
    QString host;
    FileError error;
};

// The folder a drive path names, with the case of its names as on the disk.
Folder folderOf(const QString& path) {
    const QChar letter = driveLetterOf(path);
    if (letter.isNull()) return {{}, {}, FileError::nomFichierIncorrect()};
    const ResolvedPath resolved = drives().resolve(path);
    if (resolved.error.failed()) return {{}, {}, resolved.error};
    if (!QFileInfo(resolved.host).isDir()) return {{}, {}, FileError::cheminIntrouvable()};
    const auto drivePath = drives().toDrivePath(resolved.host);
    if (!drivePath) return {{}, {}, FileError::cheminIntrouvable()};
    return {*drivePath, resolved.host, {}};
}

// A host name that a drive path can hold as itself: a "\" would split it into two
// names, and a character the code page lacks would not survive the settings file.
bool isDosName(const QString& name) {
    return !name.contains(u'\\') && decodeCp1252(encodeCp1252(name)) == name;
}

enum class Kind { Files, Folders };

// The kind of a folder's entry, a link taken for what it leads to; nullopt for a link
// that leads nowhere and for what is neither a file nor a folder (a FIFO, a device).
std::optional<Kind> kindOf(int folder, const dirent& entry) {
    unsigned char type = entry.d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat st {};
        if (::fstatat(folder, entry.d_name, &st, 0) != 0) return std::nullopt;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_DIR) return Kind::Folders;
    if (type == DT_REG) return Kind::Files;
    return std::nullopt;
}

// The names of a host folder's visible entries of a kind ("." and ".." and the hidden
// names that begin with "." left out), in the order of their small letters; read from
// the system straight, which gives most entries' kind with their name.
QStringList namesOfKind(const QString& host, Kind kind) {
    // Each name with its small letters, which the order compares ("\u00B5" stays itself).
    std::vector<std::pair<QString, QString>> found;
    DIR* dir = ::opendir(QFile::encodeName(host).constData());
    if (!dir) return {};
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.' && kindOf(::dirfd(dir), *entry) == kind) {
            QString name = QFile::decodeName(entry->d_name);
            found.emplace_back(name.toLower(), std::move(name));
        }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    QStringList names;
    names.reserve(static_cast<qsizetype>(found.size()));
    for (auto& [small, name] : found)
        names.append(std::move(name));
    return names;
}

// Nothing for a folder that is gone: an empty path would list the working directory.
// A name that is no DOS name is not offered: chosen, it would stand for another file.
QStringList entriesOf(const QString& drivePath, Kind kind) {
    const Folder folder = folderOf(drivePath);
    if (folder.error.failed()) return {};
    QStringList names = namesOfKind(folder.host, kind);
    names.removeIf([](const QString& name) { return !isDosName(name); });
    return names;
}

bool isWholeDrive(const QString& path) {
    return path.size() == 2 && !driveLetterOf(path).isNull();
}

// The drive the lists start on: C: when the map has it, else its first drive.
QChar startingDrive() {
    const QStringList roots = drives().roots();
    if (roots.contains(u"C:\\"_s)) return u'C';
    return roots.isEmpty() ? QChar() : roots.first()[0];
}

} // namespace

QString currentFolderOf(QChar driveLetter) {
    const QChar letter = driveLetter.toUpper();
    const auto found = currentFolders().find(letter.unicode());
    if (found != currentFolders().end() && !folderOf(found->second).error.failed())
        return found->second;
    return rootOf(letter);
}

void forgetCurrentFolders() {
    currentFolders().clear();
}

QString pathInFolder(const QString& folder, const QString& fileName) {
    return folder.size() == 3 ? folder + fileName : folder + u'\\' + fileName;
}

// ---- DriveList ----

DriveList::DriveList() {
    const QChar letter = startingDrive();
    if (!letter.isNull()) drive_ = QString(letter.toLower()) + u':';
}

QStringList DriveList::List() const {
    QStringList list;
    for (const QString& root : drives().roots())
        list.append(root.left(2).toLower());
    return list;
}

int DriveList::ListIndex() const {
    return static_cast<int>(List().indexOf(drive_));
}

FileError DriveList::setDrive(const QString& drive) {
    const QChar letter = driveLetterOf(drive.trimmed());
    if (letter.isNull() || !drives().hasDrive(letter)) return FileError::peripheriqueAbsent();
    const QString chosen = QString(letter.toLower()) + u':';
    if (chosen == drive_) return {};
    drive_ = chosen;
    if (Change) Change();
    return {};
}

// ---- DirectoryList ----

DirectoryList::DirectoryList() {
    const QChar letter = startingDrive();
    if (letter.isNull()) return;
    const Folder folder = folderOf(currentFolderOf(letter));
    if (folder.error.failed()) return;
    path_ = folder.drivePath;
    Refresh();
}

FileError DirectoryList::setPath(const QString& path) {
    const QString asked = path.trimmed();
    const Folder folder =
        folderOf(isWholeDrive(asked) ? currentFolderOf(driveLetterOf(asked)) : asked);
    if (folder.error.failed()) return folder.error;
    currentFolders()[driveLetterOf(folder.drivePath).unicode()] = folder.drivePath;
    const bool changed = folder.drivePath != path_;
    path_ = folder.drivePath;
    Refresh();
    if (changed && Change) Change();
    return {};
}

void DirectoryList::Refresh() {
    entries_.clear();
    openIndex_ = -1;
    ListIndex = -1;
    if (path_.isEmpty()) return;
    QString walked = path_.left(3);
    entries_.push_back({walked, walked, 0});
    const QStringList names = path_.mid(3).split(u'\\', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        walked = pathInFolder(walked, name);
        entries_.push_back({name, walked, static_cast<int>(entries_.size())});
    }
    openIndex_ = static_cast<int>(entries_.size()) - 1;
    ListIndex = openIndex_;
    const int inside = openIndex_ + 1;
    for (const QString& name : entriesOf(path_, Kind::Folders))
        entries_.push_back({name, pathInFolder(path_, name), inside});
}

// ---- FileList ----

FileError FileList::setPath(const QString& path) {
    const Folder folder = folderOf(path.trimmed());
    if (folder.error.failed()) return folder.error;
    path_ = folder.drivePath;
    listIndex_ = -1;
    Refresh();
    return {};
}

void FileList::Refresh() {
    const QString chosen = FileName();
    names_ = path_.isEmpty() ? QStringList() : entriesOf(path_, Kind::Files);
    listIndex_ = chosen.isEmpty() ? -1 : static_cast<int>(names_.indexOf(chosen));
}

QString FileList::FileName() const {
    return listIndex_ >= 0 && listIndex_ < names_.size() ? names_[listIndex_] : QString();
}

void FileList::click(int index) {
    if (index < 0 || index >= names_.size()) return;
    listIndex_ = index;
    if (Click) Click();
}

} // namespace olbrask::platform
