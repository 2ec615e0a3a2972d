// The replaced global allocation functions pair malloc with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// The tap callback runs for every keystroke of the session. These benchmarks time it for events
// that schedule nothing and count the heap allocations it makes for them, which must be zero.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "app/ProcessEntry.h"
#include "keyboard/GlobalKeyboardHandler.h"
#include "system/Session.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using platform::quartz::Event;
using platform::quartz::EventField;
using platform::quartz::EventType;

skelvane::system::Session& runningSession() {
    static auto* session = [] {
        auto* made = new skelvane::system::Session;
        made->trust.setTrusted(true);
        made->preferences.bundlePath = SKELVANE_BUNDLE_DIR;
        made->launchSkelvane(&skelvane::processEntry);
        (void)made->mainThread.settle();
        return made;
    }();
    return *session;
}

void passThrough(benchmark::State& state, bool finderFrontmost, std::uint16_t key,
                 platform::quartz::EventFlags flags) {
    auto& session = runningSession();
    session.applications.setFrontmost(
        finderFrontmost ? &session.finder()
                        : &session.applications.ensureRunning("com.apple.TextEdit"));
    auto& handler = skelvane::GlobalKeyboardHandler::shared();
    Event event(EventType::keyDown);
    event.setIntegerField(EventField::keyboardEventKeycode, key);
    event.setFlags(flags);
    const long before = allocations.load();
    for (auto _ : state) {
        Event copy = event;
        benchmark::DoNotOptimize(skelvane::eventTapCallback(nullptr, copy.type(), &copy, &handler));
    }
    state.counters["allocations/event"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_FinderPlainKey(benchmark::State& state) {
    passThrough(state, true, 0, 0);
}
void BM_FinderCommandV_NoCut(benchmark::State& state) {
    passThrough(state, true, 9, platform::quartz::flagMaskCommand);
}
void BM_OtherApplicationKey_NoCut(benchmark::State& state) {
    passThrough(state, false, 0, 0);
}

BENCHMARK(BM_FinderPlainKey);
BENCHMARK(BM_FinderCommandV_NoCut);
BENCHMARK(BM_OtherApplicationKey_NoCut);

}  // namespace

BENCHMARK_MAIN();
