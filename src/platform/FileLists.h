#pragma once

#include "FileError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace olbrask::platform {

// The drive, directory and file lists of the tool windows, as their handlers see
// them. Paths are drive paths ("C:\SRC"); the lists read the folders through the
// drive map. Each list raises its event (Change, Click) through the function the
// window sets, whether the user or a handler moved it.

// The folder each drive was last shown on, shared by every list: "c:" alone
// stands for it. A drive that was never shown, or whose folder went away, is at
// its root.
QString currentFolderOf(QChar driveLetter);
// Every drive back at its root, as when the program starts (a new drive map).
void forgetCurrentFolders();

class DriveList {
public:
    DriveList();

    // The drives of the map, as the list shows them ("c:", "d:" ...).
    QStringList List() const;
    // The chosen drive, as "c:".
    const QString& Drive() const { return drive_; }
    int ListIndex() const;
    // Only the letter counts ("D:\SRC" chooses d:). A drive the map lacks is refused
    // with error 68; one that is not ready is chosen all the same, and the directory
    // list refuses it. Raises Change when the drive differs.
    FileError setDrive(const QString& drive);

    std::function<void()> Change;
    bool Enabled = true;

private:
    QString drive_;
};

class DirectoryList {
public:
    // One row: the open folders from the root down to the current one, then the
    // folders inside the current one, one level deeper.
    struct Entry {
        QString Name;
        QString Path;
        int Depth = 0;
    };

    DirectoryList();

    const QString& Path() const { return path_; }
    // A drive alone ("d:") moves to that drive's current folder. A missing drive
    // gives 68, a missing folder 76; the list then stays where it was. Raises
    // Change when the path differs.
    FileError setPath(const QString& path);
    // Reads the current folder's entries again.
    void Refresh();

    const std::vector<Entry>& entries() const { return entries_; }
    // The row of the current folder.
    int openIndex() const { return openIndex_; }
    // The highlighted row (a click only highlights; a double click opens).
    int ListIndex = -1;

    std::function<void()> Change;
    bool Enabled = true;

private:
    QString path_;
    std::vector<Entry> entries_;
    int openIndex_ = -1;
};

class FileList {
public:
    const QString& Path() const { return path_; }
    // Lists the files of the folder; nothing is chosen after.
    FileError setPath(const QString& path);
    // Reads the folder again; the chosen file stays chosen while it is listed.
    void Refresh();

    const QStringList& List() const { return names_; }
    int ListIndex() const { return listIndex_; }
    // The chosen file's name, or the empty text.
    QString FileName() const;
    // The user's click on a row: it is chosen and Click is raised.
    void click(int index);

    std::function<void()> Click;
    bool Enabled = true;

private:
    QString path_;
    QStringList names_;
    int listIndex_ = -1;
};

// The full path of a file in a folder: "C:\" + "A.ASM" or "C:\SRC" + "\" + "A.ASM".
QString pathInFolder(const QString& folder, const QString& fileName);

} // namespace olbrask::platform
