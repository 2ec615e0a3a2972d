#include "bench/KeyPaths.h"

#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchSession.h"
#include "platform/appkit/Workspace.h"

namespace skelvane::bench {

namespace quartz = platform::quartz;
using quartz::Event;
using quartz::EventType;

namespace {

// What any callback must read to decide: the marker field, the frontmost application and its
// bundle identifier, the flags, the key code and the type. It decides nothing.
Event* floorCallback(quartz::EventTapProxy, EventType type, Event* event, void*) {
    benchmark::DoNotOptimize(
        quartz::getIntegerValueField(event, quartz::EventField::eventSourceUserData));
    const auto frontmost = platform::appkit::Workspace::shared().frontmostApplication();
    const auto bundleIdentifier =
        frontmost ? frontmost->bundleIdentifier() : std::optional<std::string_view>();
    benchmark::DoNotOptimize(bundleIdentifier);
    benchmark::DoNotOptimize(quartz::getFlags(event));
    benchmark::DoNotOptimize(
        quartz::getIntegerValueField(event, quartz::EventField::keyboardEventKeycode));
    benchmark::DoNotOptimize(type);
    return event;
}

// Events are built once. The callback may change one in place (Command+V in cut mode gains
// Option); the changed event takes the same path again, so reusing it times the same work.
struct Events {
    Event plain = keyEvent(EventType::keyDown, keyA);
    Event commandV = keyEvent(EventType::keyDown, keyV, quartz::flagMaskCommand);
    Event commandVUp = keyEvent(EventType::keyUp, keyV, quartz::flagMaskCommand);
    Event commandX = keyEvent(EventType::keyDown, keyX, quartz::flagMaskCommand);
    Event marked = keyEvent(EventType::keyDown, keyA, 0, syntheticEventMarker);
    system::KeyEvent hardwarePlain = hardwareKey(system::KeyEventType::keyDown, keyA);
};

Events& events() {
    static Events* const made = new Events;
    return *made;
}

std::function<void(long)> callbackLoop(Event& event) {
    return [&event](long n) {
        auto& bench = BenchSession::shared();
        for (long i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(bench.call(&eventTapCallback, event));
        }
    };
}

std::function<void(long)> pipelineLoop(const system::KeyEvent& event) {
    return [&event](long n) {
        auto& bench = BenchSession::shared();
        for (long i = 0; i < n; ++i) {
            bench.session().events.postAtHardwareLevel(event, "hardware");
            bench.settle();
        }
    };
}

std::function<void()> inFinder(bool cutMode) {
    return [cutMode] { BenchSession::shared().setCutMode(cutMode); };
}

void settle() {
    BenchSession::shared().settle();
}

std::vector<KeyPath> makeKeyPaths() {
    Events& e = events();
    std::vector<KeyPath> paths;
    paths.push_back({"floor", inFinder(false),
                     [&e](long n) {
                         auto& bench = BenchSession::shared();
                         for (long i = 0; i < n; ++i) {
                             benchmark::DoNotOptimize(bench.call(&floorCallback, e.plain));
                         }
                     },
                     settle});
    paths.push_back({"finder_plain", inFinder(false), callbackLoop(e.plain), settle});
    paths.push_back({"finder_cmdv_nocut", inFinder(false), callbackLoop(e.commandV), settle});
    paths.push_back({"other_app",
                     [] {
                         auto& bench = BenchSession::shared();
                         bench.setCutMode(false);
                         bench.session().applications.setFrontmost(&bench.otherApplication());
                     },
                     callbackLoop(e.plain),
                     [] {
                         auto& bench = BenchSession::shared();
                         bench.settle();
                         bench.session().applications.setFrontmost(&bench.finder());
                     }});
    paths.push_back({"marked", inFinder(true), callbackLoop(e.marked), settle});
    paths.push_back({"cutmode_cmdv_up", inFinder(true), callbackLoop(e.commandVUp), settle});
    // Each key-down schedules the block that ends the cut; until the batch is over none has run,
    // so every one of them takes the cut-mode path.
    paths.push_back({"cutmode_cmdv_down", inFinder(true), callbackLoop(e.commandV), settle});
    paths.push_back({"cmdx", inFinder(false), callbackLoop(e.commandX), settle});
    // Up to the next idle: the block that sets cut mode, the view update it announces, and the
    // marked Command+C down and up back through the tap chain to Finder.
    paths.push_back({"cmdx_full", inFinder(false),
                     [&e](long n) {
                         auto& bench = BenchSession::shared();
                         for (long i = 0; i < n; ++i) {
                             benchmark::DoNotOptimize(bench.call(&eventTapCallback, e.commandX));
                             bench.settle();
                         }
                     },
                     settle});
    paths.push_back({"pipeline_tap", inFinder(false), pipelineLoop(e.hardwarePlain), settle});
    paths.push_back({"pipeline_disabled_tap",
                     [] {
                         BenchSession::shared().setCutMode(false);
                         BenchSession::shared().enableTap(false);
                     },
                     pipelineLoop(e.hardwarePlain),
                     [] {
                         settle();
                         BenchSession::shared().enableTap(true);
                     }});
    paths.push_back({"pipeline_notap",
                     [] {
                         BenchSession::shared().setCutMode(false);
                         BenchSession::shared().removeTap();
                     },
                     pipelineLoop(e.hardwarePlain),
                     [] {
                         settle();
                         BenchSession::shared().restoreTap();
                     }});
    return paths;
}

}  // namespace

const std::vector<KeyPath>& keyPaths() {
    static const auto* const paths = new std::vector<KeyPath>(makeKeyPaths());
    return *paths;
}

BatchResult runBatch(const KeyPath& path, long n) {
    path.prepare();
    const long allocationsBefore = allocationCount();
    const auto start = std::chrono::steady_clock::now();
    path.run(n);
    const auto end = std::chrono::steady_clock::now();
    const long allocations = allocationCount() - allocationsBefore;
    path.finish();
    const double nanoseconds = std::chrono::duration<double, std::nano>(end - start).count();
    return BatchResult{nanoseconds / static_cast<double>(n),
                       static_cast<double>(allocations) / static_cast<double>(n)};
}

long calibratedBatch(const KeyPath& path, double nanoseconds) {
    long n = 1;
    while (n < (1L << 24)) {
        const BatchResult result = runBatch(path, n);
        if (result.nanosecondsPerEvent * static_cast<double>(n) >= nanoseconds) {
            break;
        }
        n *= 2;
    }
    return n;
}

}  // namespace skelvane::bench
