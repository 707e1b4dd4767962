/*
 * Test services record instead of acting. Messages are kept in the order shown, OK/Cancel answers
 * come from a queue, and the scripted random source cycles its values. Manual timers keep each
 * timer's due time on a simulated millisecond clock and fire them in due order while advance runs.
 */
#include "platform/TestServices.h"

#include "platform/Timer.h"

#include <algorithm>

namespace trelkin {

void RecordingMessages::show(const QString& text, const MessageStyle& style) {
    messages.push_back({text, style, false});
}

bool RecordingMessages::askOkCancel(const QString& text, const MessageStyle& style) {
    messages.push_back({text, style, true});
    // With no queued answer the question counts as OK.
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

double ScriptedRandom::next() {
    if (values_.empty()) return 0.0;
    // Values {0.2, 0.7} give 0.2, 0.7, 0.2, and so on; an empty list always gives 0.
    const double value = values_[next_ % values_.size()];
    ++next_;
    return value;
}

void ManualTimers::start(Timer* timer) {
    // Stopping first keeps one entry per timer; a restart is due one interval from now.
    stop(timer);
    entries_.push_back({timer, now_ + timer->interval()});
}

void ManualTimers::stop(Timer* timer) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [timer](const Entry& e) { return e.timer.isNull() || e.timer == timer; }),
                   entries_.end());
}

void ManualTimers::advance(int ms) {
    const long long end = now_ + ms;
    for (;;) {
        // Pruned on every round, since a fired timer may delete timers.
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.timer.isNull(); }),
            entries_.end());
        auto next = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (next == entries_.end() || next->due > end) break;
        now_ = next->due;
        QPointer<Timer> timer = next->timer;
        // Rescheduled before firing, at least 1 ms later, so a zero interval cannot fire forever
        // at one instant. With interval 100 from time 0, advance(250) fires at 100 and 200 and
        // ends at 250.
        next->due += std::max(1, timer->interval());
        timer->fire(); // may stop, restart or delete timers
    }
    // The clock always ends at the requested time, even when no tick fell due.
    now_ = end;
}

} // namespace trelkin
