#include "DriveMap.h"

#include <QDir>
#include <QFile>
#include <dirent.h>
#include <sys/stat.h>

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

namespace {

DriveMap& currentMap() {
    static DriveMap map = DriveMap::parse(QString());
    return map;
}

QStringList namesAfterDrive(QStringView rest) {
    QStringList names;
    for (const auto& part : rest.split(u'\\')) {
        for (const auto& name : part.split(u'/')) {
            if (name.isEmpty() || name == u".") continue;
            if (name == u"..") {
                if (!names.isEmpty()) names.removeLast();
                continue;
            }
            names.append(name.toString());
        }
    }
    return names;
}

QString joinHost(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool isFolder(const QString& host) {
    struct stat st {};
    return ::stat(QFile::encodeName(host).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The name's bytes when it is plain ASCII.
std::optional<QByteArray> asciiOf(const QString& name) {
    for (QChar c : name)
        if (c.unicode() >= 0x80) return std::nullopt;
    return name.toLatin1();
}

// False only when an entry cannot match an ASCII name regardless of case: it is ASCII
// too and differs in more than case. An entry of other characters may fold onto ASCII
// letters (the Kelvin sign onto "k"): it is left to the full comparison.
bool mayMatchAscii(const char* entry, const QByteArray& name) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c | 0x20 : c; };
    qsizetype i = 0;
    for (; entry[i] != 0; ++i) {
        const auto c = static_cast<unsigned char>(entry[i]);
        if (c >= 0x80) return true;
        if (i >= name.size() || lower(c) != lower(static_cast<unsigned char>(name[i]))) {
            while (entry[i] != 0)
                if (static_cast<unsigned char>(entry[i++]) >= 0x80) return true;
            return false;
        }
    }
    return i == name.size();
}

// The entry of folder that stands for name: exact first (a link that leads nowhere is
// an entry too), then regardless of case, the first one in the order of the names.
// The system is asked directly: most names exist as written.
std::optional<QString> matchEntry(const QString& folder, const QString& name) {
    const QString exact = joinHost(folder, name);
    struct stat st {};
    if (::lstat(QFile::encodeName(exact).constData(), &st) == 0) return exact;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return std::nullopt;
    const std::optional<QByteArray> ascii = asciiOf(name);
    std::optional<QString> first;
    while (const dirent* entry = ::readdir(dir)) {
        if (ascii && !mayMatchAscii(entry->d_name, *ascii)) continue;
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName == u"." || entryName == u"..") continue;
        if (entryName.compare(name, Qt::CaseInsensitive) == 0 &&
            (!first || entryName.compare(*first) < 0))
            first = entryName;
    }
    ::closedir(dir);
    if (!first) return std::nullopt;
    return joinHost(folder, *first);
}

bool isUnder(const QString& host, const QString& folder, QString& rest) {
    if (folder == u"/") {
        rest = host.mid(1);
        return true;
    }
    if (host == folder) {
        rest.clear();
        return true;
    }
    if (host.startsWith(folder + u'/')) {
        rest = host.mid(folder.size() + 1);
        return true;
    }
    return false;
}

} // namespace

QChar driveLetterOf(const QString& path) {
    if (path.size() < 2 || path[1] != u':' || !path[0].isLetter()) return {};
    return path[0].toUpper();
}

DriveMap DriveMap::parse(const QString& mappings) {
    DriveMap map;
    for (const QString& pair : mappings.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0) continue;
        const QString drive = pair.left(eq).trimmed();
        const QChar letter = driveLetterOf(drive);
        if (letter.isNull() || drive.size() != 2) continue;
        const QString folder = pair.mid(eq + 1).trimmed();
        if (folder.isEmpty()) continue;
        map.roots_[letter.unicode()] = QDir::cleanPath(QDir(folder).absolutePath());
    }
    return map;
}

DriveMap DriveMap::standard(const QString& configFolder) {
    DriveMap map;
    map.roots_[u'C'] = u"/"_s;
    map.windowsFolder_ = QDir::cleanPath(configFolder);
    return map;
}

QStringList DriveMap::roots() const {
    QStringList list;
    for (const auto& [letter, folder] : roots_)
        list.append(QChar(letter) + u":\\"_s);
    return list;
}

bool DriveMap::hasDrive(QChar letter) const {
    return roots_.count(letter.toUpper().unicode());
}

ResolvedPath DriveMap::resolve(const QString& drivePath, LastName lastName) const {
    const QChar letter = driveLetterOf(drivePath);
    if (letter.isNull() || drivePath.contains(QChar(0)))
        return {{}, FileError::nomFichierIncorrect()};
    const auto root = roots_.find(letter.unicode());
    // A drive whose folder is gone is a drive that is not there.
    if (root == roots_.end() || !isFolder(root->second))
        return {{}, FileError::peripheriqueAbsent()};

    QStringList names = namesAfterDrive(QStringView(drivePath).mid(2));
    QString host = root->second;
    if (!windowsFolder_.isEmpty() && letter == u'C' && !names.isEmpty() &&
        names.first().compare(u"WINDOWS", Qt::CaseInsensitive) == 0) {
        host = windowsFolder_;
        names.removeFirst();
    }
    const QString asWritten =
        lastName == LastName::AsWritten && !names.isEmpty() ? names.takeLast() : QString();
    bool matching = true;
    for (const QString& name : names) {
        if (matching) {
            if (const auto entry = matchEntry(host, name)) {
                host = *entry;
                continue;
            }
            matching = false; // nothing below a missing name can exist
        }
        host = joinHost(host, name);
    }
    if (!asWritten.isEmpty()) host = joinHost(host, asWritten);
    return {host, FileError::none()};
}

std::optional<QString> DriveMap::toDrivePath(const QString& hostPath) const {
    const QString host = QDir::cleanPath(QDir(hostPath).absolutePath());
    QString rest;
    QString prefix;
    if (!windowsFolder_.isEmpty() && isUnder(host, windowsFolder_, rest)) {
        prefix = u"C:\\WINDOWS"_s;
    } else {
        qsizetype best = -1;
        for (const auto& [letter, folder] : roots_) {
            QString candidate;
            if (isUnder(host, folder, candidate) && folder.size() > best) {
                best = folder.size();
                rest = candidate;
                prefix = QChar(letter) + u":"_s;
            }
        }
        if (best < 0) return std::nullopt;
    }
    if (rest.isEmpty()) return prefix + u'\\';
    QString result = prefix;
    for (const QString& name : rest.split(u'/', Qt::SkipEmptyParts))
        result += u'\\' + name;
    return result;
}

const DriveMap& drives() {
    return currentMap();
}

void setDrives(DriveMap map) {
    currentMap() = std::move(map);
}

DriveMap drivesFromEnvironment() {
    const QString mappings = qEnvironmentVariable("OLBRASK_LECTEURS");
    if (!mappings.isEmpty()) return DriveMap::parse(mappings);
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) config = QDir::homePath() + u"/.config"_s;
    return DriveMap::standard(config + u"/olbrask"_s);
}

void installDrivesFromEnvironment() {
    DriveMap map = drivesFromEnvironment();
    if (!map.configFolder().isEmpty()) QDir().mkpath(map.configFolder());
    setDrives(std::move(map));
}

QString hostPathOf(const QString& drivePath) {
    return drives().resolve(drivePath).host;
}

} // namespace olbrask::platform
