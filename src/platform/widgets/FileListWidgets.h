#pragma once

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

private:
    DirectoryList& state_;
};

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

} // namespace olbrask::platform
