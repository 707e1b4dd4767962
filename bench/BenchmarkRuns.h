#pragma once
// How the benchmarks register their runs with Google Benchmark: a piece of work timed by
// the wall clock, and a run through a window that fails when the window reported an error.
#include "platform/TestServices.h"

#include <benchmark/benchmark.h>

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

} // namespace trelkin::bench
