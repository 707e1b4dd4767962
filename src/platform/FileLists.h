#pragma once
// The drive, folder and file lists with which a window lets the user pick a file.
//
// The drive list offers the mounted volumes of the machine; the folder list shows the
// folders from the volume's root down to the chosen one, then the folders inside it;
// the file list shows the files of one folder that match its pattern. Each reports a
// change of its own; the window ties them together (a new drive sets the folder list,
// a new folder sets the file list), as the windows that use them say. Like every list
// box, the folder and file lists count a line chosen with the keyboard as a click.
#include "platform/Controls.h"

#include <QComboBox>
#include <QString>

namespace trelkin {

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    DriveListBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    // The root folder of the chosen volume ("/" , "/media/usb").
    QString drive() const;
    // Chooses the volume that holds `path`; reports a change when it is another one.
    void setDrive(const QString& path);
    // The volumes mounted now, by their root folders.
    static QStringList mountedVolumes();

signals:
    void changed();
};

class DirListBox : public ListBox {
    Q_OBJECT
public:
    DirListBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    QString path() const { return path_; }
    // Opens `folder`. A folder that does not exist or cannot be read is refused: the
    // list stays as it was and the result is false. Reports a change when the folder
    // is another one.
    bool setPath(const QString& folder);
    // The folder shown on a line of the list.
    QString folderAt(int row) const;

signals:
    void changed();
    // A line was opened that cannot be read now (a volume gone, no permission).
    void unreadable(const QString& folder);

private:
    void fill();
    QString path_;
};

class FileListBox : public ListBox {
    Q_OBJECT
public:
    FileListBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    QString path() const { return path_; }
    // Lists the files of `folder` that match the pattern; an unreadable folder lists none.
    void setPath(const QString& folder);
    // Names separated by ";", with "*" and "?"; "*.*" stands for every file.
    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }
    // The name of the chosen file, without its folder; empty when none is chosen.
    QString fileName() const;
    // Lists the folder again.
    void refresh();

signals:
    void clicked();

private:
    QString path_;
    QString pattern_ = "*.*";
};

} // namespace trelkin
