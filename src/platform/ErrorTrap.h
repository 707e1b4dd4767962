#pragma once
// The one error trap of a handler: the body runs; when any step fails, the rest is
// skipped and the trap runs. Nothing escapes into the event loop.
#include "common/Failure.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCursor>

#include <exception>
#include <utility>

namespace trelkin {

// Runs `body`; on Failure (or any other standard exception) runs `trap` with it.
// Returns true when the body ran to its end.
template <class Body, class Trap>
bool guarded(Body&& body, Trap&& trap) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        try {
            std::forward<Trap>(trap)(error);
        } catch (...) {}
    } catch (...) {
        try {
            std::forward<Trap>(trap)(Failure("unexpected error"));
        } catch (...) {}
    }
    return false;
}

// A handler whose trap does nothing (the timers, list clicks that only copy a line).
template <class Body>
bool silently(Body&& body) noexcept {
    return guarded(std::forward<Body>(body), [](const std::exception&) {});
}

// The trap of a handler that has no message: a beep says it could not be finished.
inline void beepOnly(const std::exception&) { Services::messages().beep(); }

// The trap most handlers have: a beep, then one message box with a fixed text.
inline auto beepAndShow(const char* message) {
    return [message](const std::exception&) {
        Services::messages().beep();
        Services::messages().show(QString::fromUtf8(message));
    };
}

// The hourglass from construction to destruction: the pointer goes back to normal on
// every path out of the handler, its trap included.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace trelkin
