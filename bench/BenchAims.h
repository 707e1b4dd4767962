#pragma once
// What the benchmarks share: a wall-clock timing of one run, the best times of rounds,
// and the line that judges a best time against its aim.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

namespace trelkin::bench {

inline double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best time of each piece of work over `rounds` rounds, in seconds. Each round runs
// every piece once, one right after the other, so that other work on the machine, which
// makes single timings wander, weighs on all of them alike.
inline std::vector<double> bestOfRounds(int rounds, std::initializer_list<std::function<void()>> works) {
    std::vector<double> best(works.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        size_t i = 0;
        for (const auto& work : works) {
            best[i] = std::min(best[i], seconds(work));
            ++i;
        }
    }
    return best;
}

// Prints the figure beside its aim; true when it meets it.
inline bool check(const char* what, double value, double limit) {
    const bool ok = value <= limit;
    std::printf("  %-52s %7.2f  (at most %.2f)  %s\n", what, value, limit, ok ? "ok" : "TOO HIGH");
    return ok;
}

} // namespace trelkin::bench
