#pragma once
// Stand-ins for the services, for tests: messages are recorded instead of shown,
// the clock and the random source are set by the test, timers fire when the test's
// time advances, and the exit of the program is recorded instead of ending the process.
#include "platform/Services.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <vector>

namespace trelkin {

class Timer;

struct RecordedMessage {
    QString text;
    MessageStyle style;
    bool askedOkCancel = false;
};

class RecordingMessages final : public MessageService {
public:
    void show(const QString& text, const MessageStyle& style) override;
    bool askOkCancel(const QString& text, const MessageStyle& style) override;
    void beep() override { ++beeps; }

    QStringList texts() const;
    std::vector<RecordedMessage> messages;
    std::deque<bool> answers; // answers to OK/Cancel questions, in order; OK when empty
    int beeps = 0;
};

class FixedClock final : public ClockService {
public:
    explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
    QDateTime now() const override { return at_; }
    void set(QDateTime at) { at_ = std::move(at); }

private:
    QDateTime at_;
};

class ScriptedRandom final : public RandomService {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    // Repeats the values in order.
    double next() override;

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

// Timers that fire only as the test advances its time, in the order they fall due.
class ManualTimers final : public TimerDriver {
public:
    void start(Timer* timer) override;
    void stop(Timer* timer) override;
    // Moves the test's time forward by `ms`, firing every tick that falls due.
    void advance(int ms);
    long long elapsed() const { return now_; }

private:
    struct Entry {
        QPointer<Timer> timer;
        long long due;
    };
    std::vector<Entry> entries_;
    long long now_ = 0;
};

class RecordingExit final : public ExitService {
public:
    void exitProgram() override { ++exits; }
    int exits = 0;
};

} // namespace trelkin
