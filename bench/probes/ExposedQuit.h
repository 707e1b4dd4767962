#pragma once
// Ends the event loop as soon as the named top-level window has been exposed (drawn
// for the first time), so a process's start-up can be timed from outside.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

class QuitWhenExposed : public QObject {
public:
    explicit QuitWhenExposed(QString name) : name_(std::move(name)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == name_ && static_cast<QObject*>(w->windowHandle()) == watched && w->isVisible())
                    QCoreApplication::exit(0);
        }
        return false;
    }

private:
    QString name_;
};
