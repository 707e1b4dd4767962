/*
 * Keeps the timer's interval and enabled flag, and after each change has the shared timer service
 * stop it, then start it again only while running() holds.
 */
#include "platform/Timer.h"

#include "platform/Services.h"

namespace trelkin {

Timer::Timer(QObject* parent, const QString& name, int intervalMs, Starts starts)
    : QObject(parent), interval_(intervalMs), enabled_(starts == Starts::Running) {
    setObjectName(name);
    restart();
}

Timer::~Timer() { Services::timers().stop(this); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    Services::timers().stop(this);
    if (running()) Services::timers().start(this);
}

} // namespace trelkin
