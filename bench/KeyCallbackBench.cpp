// Every path a keystroke takes through Skelvane's tap callback and the session pipeline, timed
// and with the heap allocations it makes per event, each on its own (BM_<path>) and all against
// their floor in paired, shuffled rounds (BM_PairedRatios: read it with --benchmark_format=json).
// Each path is first checked to take the path it is named after. With --scaling[=EVENTS] the
// program instead sends ten million (or EVENTS) events of a mixed session through the pipeline
// and prints how time, allocations and memory evolve. key_callback_bench_relinked is the same
// program with its code laid out otherwise.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/KeyPaths.h"
#include "bench/PairedRatios.h"
#include "bench/ScalingRun.h"

namespace {

using namespace skelvane::bench;

constexpr double batchNanoseconds = 200'000;
constexpr int pairedRounds = 101;

void timePath(benchmark::State& state, const KeyPath& path) {
    static std::vector<long> batches(keyPaths().size(), 0);
    const auto index = static_cast<std::size_t>(&path - keyPaths().data());
    if (batches[index] == 0) {
        batches[index] = calibratedBatch(path, batchNanoseconds);
    }
    const long n = batches[index];
    long allocations = 0;
    while (state.KeepRunningBatch(n)) {
        state.PauseTiming();
        checkPath(path);
        path.prepare();
        const long before = allocationCount();
        state.ResumeTiming();
        path.run(n);
        state.PauseTiming();
        allocations += allocationCount() - before;
        path.finish();
        state.ResumeTiming();
    }
    state.counters["allocations/event"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_PairedRatios(benchmark::State& state) {
    for (auto _ : state) {
        const PairedFigures figures = pairedRatios(pairedRounds, batchNanoseconds);
        for (const auto& [name, path] : figures.paths) {
            if (name != "floor") {
                state.counters[name + "_ratio"] = path.ratio;
            }
            state.counters[name + "_allocations"] = path.allocationsPerEvent;
            state.counters[name + "_ns"] = path.nanoseconds;
        }
        for (const auto& [name, ratio] : figures.comparisons) {
            state.counters[name] = ratio;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scaling") == 0) {
            return runScaling(10'000'000);
        }
        if (std::strncmp(argv[i], "--scaling=", 10) == 0) {
            const long events = std::strtol(argv[i] + 10, nullptr, 10);
            if (events <= 0) {
                std::fprintf(stderr, "--scaling=EVENTS needs a positive count, got \"%s\"\n",
                             argv[i] + 10);
                return 2;
            }
            return runScaling(events);
        }
        rest.push_back(argv[i]);
    }
    for (const auto& path : keyPaths()) {
        benchmark::RegisterBenchmark(("BM_" + path.name).c_str(),
                                     [&path](benchmark::State& state) { timePath(state, path); });
    }
    benchmark::RegisterBenchmark("BM_PairedRatios", BM_PairedRatios)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
