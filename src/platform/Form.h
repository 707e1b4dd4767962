#pragma once
// The base of every window: a fixed-size top-level window laid out in twips, with an
// optional menu bar, a load step that the registry runs once per creation, and the
// choice to refuse closing (windows without a close box).
#include "common/Failure.h"

#include <QMainWindow>
#include <QString>

class QMenu;
class QAction;

namespace trelkin {

struct FormStyle {
    bool closeBox = true; // false: the window refuses to close (main window, exit screen)
    bool minimizeBox = true;
    bool hasMenu = false; // the outer height then includes the menu bar
    QColor background = QColor();
};

class Form : public QMainWindow {
    Q_OBJECT
public:
    // `widthTwips` x `heightTwips` is the outer size of the window, caption and borders
    // included, as the layouts give it. The client area is what is left inside.
    Form(const QString& name, const QString& caption, int widthTwips, int heightTwips, FormStyle style = {});

    // The load step: sets defaults and reads files. The registry runs it once, right
    // after creating the window and before anything else touches it.
    virtual void load() {}

    // The area controls are placed on (client coordinates, twips via Twips.h).
    QWidget* client() const { return client_; }
    int clientWidthTwips() const { return clientWidthTwips_; }
    int clientHeightTwips() const { return clientHeightTwips_; }
    // The client area of a window of that outer size and style, in twips, known before the
    // window is built (a picture that fills it can be painted ahead).
    static QSize clientSizeTwips(int widthTwips, int heightTwips, const FormStyle& style);
    // The reverse: the outer height of a window of that style whose client area is
    // `clientHeightTwips` high.
    static int heightForClientTwips(int clientHeightTwips, const FormStyle& style);

    // Menus of the menu bar, each named as a control so tests can find it.
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);
    QAction* addMenuSeparator(QMenu* menu, const QString& name);
    // A command standing directly on the menu bar, acting at once when clicked.
    QAction* addMenuCommand(const QString& name, const QString& caption);

    // What a command that opens another window does when that window fails to open.
    enum class OpenFailure { Ignore, Beep };
    // Whether the hourglass shows while the window opens (one that reads files as it does).
    enum class OpenPointer { Unchanged, Hourglass };
    // A menu-bar command that shows window `target` when clicked. A window that is not
    // part of the program yet cannot be opened, so the command stays disabled then.
    QAction* addOpeningCommand(const QString& name, const QString& caption, const QString& target,
                               OpenFailure onFailure = OpenFailure::Ignore,
                               OpenPointer pointer = OpenPointer::Unchanged);

    // A control of this window, found by its object name. Throws Failure when there is
    // no such control, so a misspelt name fails loudly instead of crashing later.
    template <class T>
    T* control(const QString& name) const {
        T* found = findChild<T*>(name);
        if (!found) throw Failure(("no control " + objectName() + "." + name).toStdString());
        return found;
    }

    bool canClose() const { return style_.closeBox; }
    // Ends this window for good: used by "Exit to Windows" to close even a window
    // without a close box.
    void forceClose();

signals:
    // Emitted once when the window has really closed; the registry forgets it then.
    void closed(trelkin::Form* form);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FormStyle style_;
    QWidget* client_;
    int clientWidthTwips_;
    int clientHeightTwips_;
    bool forced_ = false;
    bool closedSent_ = false;
};

} // namespace trelkin
