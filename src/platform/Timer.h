#pragma once
// The timer control: an interval, an enabled flag and a tick. Handlers connect to
// `tick`; the driver in use (real or a test's) decides when it fires.
#include <QObject>
#include <QString>

namespace trelkin {

class Timer : public QObject {
    Q_OBJECT
public:
    // Whether the timer runs from its creation or waits to be enabled.
    enum class Starts { Stopped, Running };

    Timer(QObject* parent, const QString& name, int intervalMs, Starts starts);
    ~Timer() override;

    int interval() const { return interval_; }
    bool isEnabled() const { return enabled_; }
    // As with the original control: changing the interval of a running timer restarts it;
    // an interval of 0 stops it.
    void setInterval(int ms);
    void setEnabled(bool enabled);

    // Runs the tick now (drivers call this).
    void fire() { emit tick(); }
    bool running() const { return enabled_ && interval_ > 0; }

signals:
    void tick();

private:
    void restart();
    int interval_;
    bool enabled_;
};

} // namespace trelkin
