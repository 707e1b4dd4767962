#pragma once
// The program's services that tests replace: message boxes and the beep, the clock,
// the random source, timers, and the exit of the program. Each is a small interface;
// Services holds the one in use.
#include <QDateTime>
#include <QString>

#include <memory>

class QWidget;

namespace trelkin {

struct MessageStyle {
    QString title;            // empty: a box without a title of its own
    bool exclamation = false; // the exclamation icon
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void show(const QString& text, const MessageStyle& style = {}) = 0;
    // OK/Cancel; true when OK was pressed.
    virtual bool askOkCancel(const QString& text, const MessageStyle& style = {}) = 0;
    virtual void beep() = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() const = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

class Timer;

// Starts and stops timers. The real driver runs each on a QTimer; a test driver
// fires them as its own time advances.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    virtual void start(Timer* timer) = 0;
    virtual void stop(Timer* timer) = 0;
};

class ExitService {
public:
    virtual ~ExitService() = default;
    // Called after every window has closed: ends the event loop.
    virtual void exitProgram() = 0;
};

class Services {
public:
    static MessageService& messages();
    static ClockService& clock();
    static RandomService& random();
    static TimerDriver& timers();
    static ExitService& exit();

    static void setMessages(std::unique_ptr<MessageService> service);
    static void setClock(std::unique_ptr<ClockService> service);
    static void setRandom(std::unique_ptr<RandomService> service);
    static void setTimers(std::unique_ptr<TimerDriver> service);
    static void setExit(std::unique_ptr<ExitService> service);
    // Back to the real services.
    static void reset();
};

} // namespace trelkin
