/*
 * Builds the three lists a window uses to pick a file, each placed by object name and twips
 * through `place`. The drive list is filled once from the mounted volume roots and reports every
 * change of its chosen line. The folder list keeps one cleaned absolute folder in `path_` and
 * rebuilds all its lines from it. Each line is indented by depth and carries its full folder as
 * item data, so opening a line never depends on the shown text. The file list keeps a folder and a
 * pattern, and changing either one lists the folder again.
 */
#include "platform/FileLists.h"

#include "platform/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace trelkin {

namespace {

// Made absolute against the current directory, then cleaned, so "/usr/./lib/../share/" becomes
// "/usr/share". Equal folders then compare equal as strings.
QString cleanFolder(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

bool readableFolder(const QString& folder) {
    const QFileInfo info(folder);
    // On POSIX systems a folder needs the execute bit to be entered and listed, so read permission
    // alone is not enough.
    return info.exists() && info.isDir() && info.isReadable() && info.isExecutable();
}

template <class W>
void place(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
}

} // namespace

DriveListBox::DriveListBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QComboBox(parent) {
    place(this, name, left, top, width, height);
    addItems(mountedVolumes());
    // Connected after the items are added, so filling the box at construction emits nothing.
    // `setCurrentIndex` on the line already chosen emits nothing either.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
}

QStringList DriveListBox::mountedVolumes() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready, such as an empty drive, are left out rather than listed and
        // then failing to open.
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = volume.rootPath();
        // Single files mounted into the tree (as containers do) are not volumes to browse.
        if (!QFileInfo(root).isDir() || roots.contains(root)) continue;
        roots << root;
    }
    // Sorted so the order does not depend on mount order: "/" comes before "/media/usb".
    std::sort(roots.begin(), roots.end());
    return roots;
}

QString DriveListBox::drive() const { return currentText(); }

void DriveListBox::setDrive(const QString& path) {
    QString root = QStorageInfo(path).rootPath();
    // A path that no volume reports, such as one that does not exist, falls back to the file
    // system root.
    if (root.isEmpty()) root = QDir::rootPath();
    int index = findText(root);
    // A volume missing from the list, because it was skipped as not ready or mounted later, is
    // appended so that it can still be chosen.
    if (index < 0) {
        addItem(root);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

DirListBox::DirListBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : ListBox(parent) {
    place(this, name, left, top, width, height);
    // A folder opens on a double click (or Enter), as in a folder list; a single click
    // only marks the line.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The full folder is stored in the line's data, because the text holds only an indented
        // name.
        const QString folder = item->data(Qt::UserRole).toString();
        // A refused folder leaves the list unchanged; the window learns of it through
        // `unreadable`.
        if (!setPath(folder)) emit unreadable(folder);
    });
}

bool DirListBox::setPath(const QString& folder) {
    const QString clean = cleanFolder(folder);
    if (!readableFolder(clean)) return false;
    // Compared before `path_` is overwritten. The list is filled again even for the same folder,
    // so its subfolders are listed afresh, but no change is reported.
    const bool other = clean != path_;
    path_ = clean;
    fill();
    if (other) emit changed();
    return true;
}

QString DirListBox::folderAt(int row) const {
    const QListWidgetItem* line = item(row);
    // A row outside the list gives an empty string.
    return line ? line->data(Qt::UserRole).toString() : QString();
}

void DirListBox::fill() {
    clear();
    // The folders from the root down to the open one, each one step further in ...
    QStringList chain;
    // Each step prepends, so the chain runs from the root down: "/usr/share" gives "/", "/usr",
    // "/usr/share". The loop also stops when `cdUp` fails.
    for (QDir d(path_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    auto add = [this](const QString& text, const QString& folder, int indent) {
        // Two spaces for each level: "/" flush left, "usr" after two spaces, "share" after four,
        // its subfolders after six.
        auto* line = new QListWidgetItem(QString(indent * 2, ' ') + text, this);
        line->setData(Qt::UserRole, folder);
        return line;
    };
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        // A root folder has an empty file name, so it is shown by its whole path.
        const QString text = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        // `current` ends on the open folder's own line, the last in the chain. The chain always
        // has at least one entry, so `current` is never null.
        current = add(text, folder, depth++);
    }
    // ... then the folders inside it.
    const QFileInfoList inside =
        QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : inside) add(sub.fileName(), sub.absoluteFilePath(), depth);
    setCurrentItem(current);
}

FileListBox::FileListBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : ListBox(parent) {
    place(this, name, left, top, width, height);
    connect(this, &QListWidget::itemClicked, this, [this] { emit clicked(); });
}

void FileListBox::setPath(const QString& folder) {
    path_ = cleanFolder(folder);
    refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

QString FileListBox::fileName() const {
    const QListWidgetItem* line = currentItem();
    return line ? line->text() : QString();
}

void FileListBox::refresh() {
    clear();
    // The list is cleared first, so having no folder or an unreadable one shows an empty list
    // rather than stale names.
    if (path_.isEmpty() || !readableFolder(path_)) return;
    QStringList filters;
    // "*.txt; *.log;" becomes "*.txt" and "*.log". "*.*" is turned into "*" because a Qt wildcard
    // "*.*" matches only names that contain a dot.
    for (const QString& p : pattern_.split(';', Qt::SkipEmptyParts)) {
        const QString one = p.trimmed();
        filters << (one == "*.*" ? QStringLiteral("*") : one);
    }
    // An empty pattern lists every file.
    if (filters.isEmpty()) filters << "*";
    // Only files are listed; the names carry no folder, which is why `fileName` returns the line
    // text as it stands.
    addItems(QDir(path_).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace trelkin
