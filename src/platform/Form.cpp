/*
 * Builds a fixed-size top-level window from the outer size a layout gives in twips. Border,
 * caption and menu bar heights are subtracted to get the client area, which becomes the fixed-size
 * central widget. Menu helpers name each menu and action so they can be found by name. Opening
 * commands ask the window registry to show another window. Closing is refused for windows without
 * a close box unless `forceClose` is used, and `closed` is emitted at most once.
 */
#include "platform/Form.h"

#include "platform/ErrorTrap.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace trelkin {

namespace {
// Outer size less the client: borders and caption of a fixed single-border window,
// and the menu bar when there is one.
constexpr int kBorderTwips = 90;
constexpr int kCaptionTwips = 405;
constexpr int kMenuTwips = 300;
} // namespace

Form::Form(const QString& name, const QString& caption, int widthTwips, int heightTwips, FormStyle style)
    : QMainWindow(nullptr), style_(style) {
    setObjectName(name);
    setWindowTitle(caption);
    // `CustomizeWindowHint` makes only the hints listed here appear, so the window gets no
    // maximize button; minimize and close are added only as the style asks.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (style.closeBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    // For example, 4800 x 3600 twips with a menu gives a client area of 4710 x 2895.
    const QSize clientTwips = clientSizeTwips(widthTwips, heightTwips, style);
    clientWidthTwips_ = clientTwips.width();
    clientHeightTwips_ = clientTwips.height();
    client_ = new QWidget(this);
    client_->setObjectName(name + "_client");
    client_->setFixedSize(twipsSize(clientWidthTwips_, clientHeightTwips_));
    if (style.background.isValid()) {
        client_->setAutoFillBackground(true);
        QPalette p = client_->palette();
        p.setColor(QPalette::Window, style.background);
        client_->setPalette(p);
    }
    setCentralWidget(client_);
    if (style.hasMenu) {
        menuBar()->setObjectName(name + "_menu");
        // The menu bars were laid out for a narrow bitmap font: keep the items tight so
        // that every menu fits across the fixed window.
        menuBar()->setStyleSheet("QMenuBar::item { padding: 2px 3px; }");
        QFont font = menuBar()->font();
        font.setPointSizeF(7.5);
        menuBar()->setFont(font);
    }
    // The window's size then follows the fixed client and the menu bar, so the user cannot resize
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QSize Form::clientSizeTwips(int widthTwips, int heightTwips, const FormStyle& style) {
    // The width loses only the border allowance; the height loses the caption and, with a menu,
    // the menu bar.
    return QSize(widthTwips - kBorderTwips, heightTwips - kCaptionTwips - (style.hasMenu ? kMenuTwips : 0));
}

int Form::heightForClientTwips(int clientHeightTwips, const FormStyle& style) {
    // This exactly undoes the height part of `clientSizeTwips`: 2895 with a menu gives back 3600.
    return clientHeightTwips + kCaptionTwips + (style.hasMenu ? kMenuTwips : 0);
}

QMenu* Form::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // Both the menu and its entry on the bar carry the name, so either can be found by it.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* Form::addMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* Form::addMenuSeparator(QMenu* menu, const QString& name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QAction* Form::addMenuCommand(const QString& name, const QString& caption) {
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* Form::addOpeningCommand(const QString& name, const QString& caption, const QString& target,
                                 OpenFailure onFailure, OpenPointer pointer) {
    QAction* action = addMenuCommand(name, caption);
    // Checked once, when the command is made; registering the target later does not enable it.
    action->setEnabled(windows().isRegistered(target));
    connect(action, &QAction::triggered, this, [target, onFailure, pointer] {
        // The wait cursor exists only when asked for. It is destroyed when the lambda ends, after
        // the trap has run, so the pointer is restored on failure too.
        std::optional<WaitCursor> hourglass;
        if (pointer == OpenPointer::Hourglass) hourglass.emplace();
        guarded([&] { windows().show(target); },
                [onFailure](const std::exception&) {
                    // With `Ignore`, a failure to open passes without a sound; in either case
                    // nothing escapes into the event loop.
                    if (onFailure == OpenFailure::Beep) Services::messages().beep();
                });
    });
    return action;
}

void Form::forceClose() {
    // Set before `close()`, so that `closeEvent` accepts even when the window has no close box.
    forced_ = true;
    close();
}

void Form::closeEvent(QCloseEvent* event) {
    if (!style_.closeBox && !forced_) {
        event->ignore();
        return;
    }
    event->accept();
    // `closeEvent` can run more than once for one window, but the registry must hear of the close
    // only once.
    if (!closedSent_) {
        closedSent_ = true;
        emit closed(this);
    }
}

} // namespace trelkin
