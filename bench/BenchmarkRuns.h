#pragma once
// How the benchmarks register their runs with Google Benchmark: a piece of work timed by
// the wall clock, and a run through a window that fails when the window reported an error.
#include "WindowBench.h"
#include "platform/TestServices.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <type_traits>

namespace trelkin::bench {

// `work` under `name`, timed by the wall clock; what it returns is kept from the optimiser.
template <class Work>
void registerRun(const char* name, Work work) {
    benchmark::RegisterBenchmark(name,
                                 [work](benchmark::State& state) {
                                     for (auto _ : state) {
                                         if constexpr (std::is_void_v<std::invoke_result_t<const Work&>>)
                                             work();
                                         else
                                             benchmark::DoNotOptimize(work());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// A run through a window, which fails once the window has reported an error.
template <class Run>
void registerWindowRun(const char* name, Run run, const RecordingMessages* messages) {
    benchmark::RegisterBenchmark(name,
                                 [run, messages](benchmark::State& state) {
                                     for (auto _ : state) run();
                                     if (!messages->messages.empty())
                                         state.SkipWithError("the window reported an error");
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The end of a benchmark that runs a window: says so when the window reported an error,
// closes the program and gives the exit code, 0 when the aims were met and the window
// reported nothing.
inline int finish(bool aimsMet, const RecordingMessages& messages) {
    const bool quiet = messages.messages.empty();
    if (!quiet) std::printf("  the window reported an error\n");
    stopProgram();
    benchmark::Shutdown();
    return aimsMet && quiet ? 0 : 1;
}

} // namespace trelkin::bench
