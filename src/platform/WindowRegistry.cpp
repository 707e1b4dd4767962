#include "platform/WindowRegistry.h"

namespace trelkin {

WindowRegistry& windows() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::registerWindow(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

QStringList WindowRegistry::registeredNames() const {
    QStringList names = factories_.keys();
    names.sort();
    return names;
}

bool WindowRegistry::isOpen(const QString& name) const { return find(name) != nullptr; }

Form* WindowRegistry::find(const QString& name) const {
    auto it = open_.constFind(name);
    return it == open_.constEnd() ? nullptr : it->data();
}

Form* WindowRegistry::get(const QString& name) {
    if (Form* existing = find(name)) return existing;
    auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd()) throw Failure(("no window " + name).toStdString());
    Form* form = (*factory)();
    // Known before its load step runs, so that the load step may reach its own controls
    // through the registry without creating a second copy.
    open_.insert(name, form);
    QObject::connect(form, &Form::closed, form, [this](Form* f) { forget(f); });
    form->load();
    return form;
}

Form* WindowRegistry::show(const QString& name) {
    Form* form = get(name);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void WindowRegistry::close(const QString& name) {
    if (Form* form = find(name)) form->close();
}

void WindowRegistry::closeAll() {
    const auto openNow = open_.values();
    for (const QPointer<Form>& form : openNow)
        if (form) form->forceClose();
    open_.clear();
}

void WindowRegistry::forget(Form* form) {
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->isNull() || it->data() == form)
            it = open_.erase(it);
        else
            ++it;
    }
    // Deleted once control returns to the event loop, so that a window may close itself
    // from one of its own handlers.
    form->deleteLater();
}

} // namespace trelkin
