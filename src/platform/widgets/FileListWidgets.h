#pragma once

#include "Refreshers.h"
#include "platform/Controls.h"
#include "platform/FileLists.h"

#include <QComboBox>
#include <QListWidget>
#include <functional>

namespace olbrask::platform {

// The Qt side of the shared lists. Each draws its state, forwards the user's
// action to it through guarded(), then calls Handled so the window redraws
// whatever its handlers changed.
class DriveListWidget : public QComboBox {
public:
    DriveListWidget(DriveList& state, QWidget* parent);
    void refresh();
    std::function<void()> Handled;

private:
    DriveList& state_;
    bool refreshing_ = false;
};

class DirectoryListWidget : public QListWidget {
public:
    DirectoryListWidget(DirectoryList& state, QWidget* parent);
    void refresh();
    std::function<void()> Handled;
    // The user clicked or opened the folder already open: its window reads it again.
    std::function<void()> Reread;

private:
    void open(int row);

    DirectoryList& state_;
};

// Every name also shows whole in its tooltip, however narrow the list.
class FileListWidget : public QListWidget {
public:
    FileListWidget(FileList& state, QWidget* parent);
    void refresh();
    std::function<void()> Handled;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int row);

    FileList& state_;
};

// The three lists of a tool window at their places, in the window's colours, redrawn
// with its other controls; after each of their events the window redraws, and a click
// on the folder already open rereads the window's lists.
struct ToolWindowLists {
    DriveListWidget* drive;
    DirectoryListWidget* directory;
    FileListWidget* files;
};
struct ToolWindowListPlaces {
    QRect drive, directory, files;
};
ToolWindowLists placeToolWindowLists(QWidget* window, DriveList& drive, DirectoryList& directory,
                                     FileList& files, const ToolWindowListPlaces& places, Rgb fore,
                                     Rgb back, Refreshers& refreshers,
                                     const std::function<void()>& redraw,
                                     const std::function<void()>& reread);

} // namespace olbrask::platform
