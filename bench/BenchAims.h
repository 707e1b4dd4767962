#pragma once
// What the benchmarks share: a wall-clock timing of one run, and the line that judges a
// best time against its aim.
#include <chrono>
#include <cstdio>
#include <functional>

namespace trelkin::bench {

inline double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Prints the figure beside its aim; true when it meets it.
inline bool check(const char* what, double value, double limit) {
    const bool ok = value <= limit;
    std::printf("  %-52s %7.2f  (at most %.2f)  %s\n", what, value, limit, ok ? "ok" : "TOO HIGH");
    return ok;
}

} // namespace trelkin::bench
