#include "FileListWidgets.h"

#include "ControlWidgets.h"
#include "HandlerBoundary.h"

#include <QKeyEvent>
#include <QStyle>

namespace olbrask::platform {

namespace {

QStringList shownTexts(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

QStringList shownTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

} // namespace

// ---- DriveListWidget ----

DriveListWidget::DriveListWidget(DriveList& state, QWidget* parent)
    : QComboBox(parent), state_(state) {
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (refreshing_) return;
        const QStringList drives = state_.List();
        if (row >= 0 && row < drives.size()) guarded([&] { state_.setDrive(drives[row]); });
        if (Handled) Handled();
    });
    refresh();
}

void DriveListWidget::refresh() {
    refreshing_ = true;
    const QStringList drives = state_.List();
    if (drives != shownTexts(*this)) {
        clear();
        addItems(drives);
    }
    setCurrentIndex(state_.ListIndex());
    setEnabled(state_.Enabled);
    refreshing_ = false;
}

// ---- DirectoryListWidget ----

DirectoryListWidget::DirectoryListWidget(DirectoryList& state, QWidget* parent)
    : QListWidget(parent), state_(state) {
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        state_.ListIndex = row(item);
        if (Reread && row(item) == state_.openIndex()) Reread();
    });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { open(row(item)); });
    refresh();
}

void DirectoryListWidget::open(int chosen) {
    const auto& entries = state_.entries();
    if (chosen == state_.openIndex() && Reread) return Reread();
    if (chosen >= 0 && chosen < static_cast<int>(entries.size())) {
        const QString path = entries[static_cast<std::size_t>(chosen)].Path;
        guarded([&] {
            if (state_.setPath(path).failed()) state_.Refresh();
        });
    }
    if (Handled) Handled();
}

void DirectoryListWidget::refresh() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto& entries = state_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const bool isOpen = static_cast<int>(i) <= state_.openIndex();
        addItem(new QListWidgetItem(isOpen ? open : closed,
                                    QString(entry.Depth * 3, u' ') + entry.Name));
    }
    setCurrentRow(state_.ListIndex);
    setEnabled(state_.Enabled);
}

// ---- FileListWidget ----

FileListWidget::FileListWidget(FileList& state, QWidget* parent)
    : QListWidget(parent), state_(state) {
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(row(item)); });
    refresh();
}

void FileListWidget::choose(int chosen) {
    guarded([&] { state_.click(chosen); });
    if (Handled) Handled();
}

void FileListWidget::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) choose(currentRow());
}

void FileListWidget::refresh() {
    if (state_.List() != shownTexts(*this)) {
        clear();
        for (const QString& name : state_.List()) {
            auto* item = new QListWidgetItem(name, this);
            item->setToolTip(name);
        }
    }
    setCurrentRow(state_.ListIndex());
    setEnabled(state_.Enabled);
}

// ---- the lists of a window ----

ToolWindowLists placeToolWindowLists(QWidget* window, DriveList& drive, DirectoryList& directory,
                                     FileList& files, const ToolWindowListPlaces& places, Rgb fore,
                                     Rgb back, Refreshers& refreshers,
                                     const std::function<void()>& redraw,
                                     const std::function<void()>& reread) {
    const ToolWindowLists lists{refreshers.follow(new DriveListWidget(drive, window)),
                                refreshers.follow(new DirectoryListWidget(directory, window)),
                                refreshers.follow(new FileListWidget(files, window))};
    lists.drive->setGeometry(places.drive);
    lists.directory->setGeometry(places.directory);
    lists.files->setGeometry(places.files);
    for (QWidget* list : std::initializer_list<QWidget*>{lists.drive, lists.directory, lists.files})
        applyColours(*list, fore, back);
    // The lists' own events ran the handlers already; the window redraws after them.
    lists.drive->Handled = redraw;
    lists.directory->Handled = redraw;
    lists.files->Handled = redraw;
    lists.directory->Reread = reread;
    return lists;
}

} // namespace olbrask::platform
