/*
 * Supplies the real implementation of each service and holds the ones in use in one function-local
 * static Current. Each getter dereferences the matching pointer, and each setter replaces it,
 * destroying the service it held. reset assigns a freshly built Current, which puts every real
 * service back at once. Message boxes use the program's own title when the style gives none.
 */
#include "platform/Services.h"

#include "platform/Timer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

namespace trelkin {

namespace {

class DialogMessages final : public MessageService {
public:
    void show(const QString& text, const MessageStyle& style) override {
        // Warning icon for the exclamation style, none otherwise; exec() blocks until the box is
        // closed.
        QMessageBox box(style.exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                        style.title.isEmpty() ? QStringLiteral("Trelkin+") : style.title, text, QMessageBox::Ok);
        box.exec();
    }
    bool askOkCancel(const QString& text, const MessageStyle& style) override {
        QMessageBox box(style.exclamation ? QMessageBox::Warning : QMessageBox::Question,
                        style.title.isEmpty() ? QStringLiteral("Trelkin+") : style.title, text,
                        QMessageBox::Ok | QMessageBox::Cancel);
        // Only the OK button gives true; any other way of closing the box gives false.
        return box.exec() == QMessageBox::Ok;
    }
    void beep() override { QApplication::beep(); }
};

class SystemClock final : public ClockService {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemRandom final : public RandomService {
public:
    double next() override { return QRandomGenerator::global()->generateDouble(); }
};

class QtTimers final : public TimerDriver {
public:
    // The QTimer lives as a child of the timer control, so it goes with it.
    void start(Timer* timer) override {
        // Only a direct child QTimer is reused, so the timeout is connected once when the first
        // start creates it; connecting again on each start would fire the timer several times per
        // tick.
        auto* qt = timer->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        if (!qt) {
            qt = new QTimer(timer);
            QObject::connect(qt, &QTimer::timeout, timer, &Timer::fire);
        }
        // Restarting picks up the timer's current interval and starts the wait over.
        qt->start(timer->interval());
    }
    void stop(Timer* timer) override {
        // A timer that was never started has no child QTimer, so stopping it does nothing.
        if (auto* qt = timer->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) qt->stop();
    }
};

class QuitEventLoop final : public ExitService {
public:
    void exitProgram() override { QCoreApplication::quit(); }
};

// Default member initialisers build the real services, which is what reset relies on.
struct Current {
    std::unique_ptr<MessageService> messages = std::make_unique<DialogMessages>();
    std::unique_ptr<ClockService> clock = std::make_unique<SystemClock>();
    std::unique_ptr<RandomService> random = std::make_unique<SystemRandom>();
    std::unique_ptr<TimerDriver> timers = std::make_unique<QtTimers>();
    std::unique_ptr<ExitService> exit = std::make_unique<QuitEventLoop>();
};

Current& current() {
    static Current services;
    return services;
}

} // namespace

MessageService& Services::messages() { return *current().messages; }
ClockService& Services::clock() { return *current().clock; }
RandomService& Services::random() { return *current().random; }
TimerDriver& Services::timers() { return *current().timers; }
ExitService& Services::exit() { return *current().exit; }

void Services::setMessages(std::unique_ptr<MessageService> s) { current().messages = std::move(s); }
void Services::setClock(std::unique_ptr<ClockService> s) { current().clock = std::move(s); }
void Services::setRandom(std::unique_ptr<RandomService> s) { current().random = std::move(s); }
void Services::setTimers(std::unique_ptr<TimerDriver> s) { current().timers = std::move(s); }
void Services::setExit(std::unique_ptr<ExitService> s) { current().exit = std::move(s); }

void Services::reset() { current() = Current{}; }

} // namespace trelkin
