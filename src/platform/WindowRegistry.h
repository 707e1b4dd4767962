#pragma once
// Every window exists at most once. The registry creates a window on first use (running
// its load step), shows an open window by raising it, creates a window unseen when one of
// its controls is written while it is closed, and forgets a window when it closes so that
// the next use creates it afresh.
#include "common/Failure.h"
#include "platform/Form.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace trelkin {

class WindowRegistry {
public:
    using Factory = std::function<Form*()>;

    void registerWindow(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const { return factories_.contains(name); }
    QStringList registeredNames() const;
    void clearRegistrations() { factories_.clear(); }

    bool isOpen(const QString& name) const;
    // The open window, or nullptr.
    Form* find(const QString& name) const;
    // The open window, or a new one created unseen with its load step run.
    // Throws Failure for a name no subsystem has registered.
    Form* get(const QString& name);
    // get(), then show it and bring it to the front.
    Form* show(const QString& name);
    // Closes the window when it is open; does nothing otherwise.
    void close(const QString& name);
    // Closes every open window, also those without a close box.
    void closeAll();

    template <class T>
    T* form(const QString& name) {
        return qobject_cast<T*>(get(name));
    }

    // A control of a window, found by its object name; the window is created unseen
    // when it is not open. Throws Failure when there is no such control.
    template <class T>
    T* control(const QString& formName, const QString& controlName) {
        return get(formName)->control<T>(controlName);
    }

private:
    void forget(Form* form);

    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Form>> open_;
};

// The program's one registry.
WindowRegistry& windows();

} // namespace trelkin
