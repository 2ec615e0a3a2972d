// What only a Mac can tell of the tap callback's cost: the platform calls the callback makes,
// with the macOS implementation behind them (NSWorkspace, NSPasteboard, CGEvent), each timed on
// its own. Built only with SKELVANE_PLATFORM=macos; the macOS job runs it and keeps its output.
//
// The tap round trip and posting are not measured: both need the process to be trusted for
// Accessibility, which a hosted runner cannot grant, and posting would type into whatever is
// frontmost. The program says whether it is trusted, so that a run by hand on a trusted Mac is
// told apart; docs/performance.md says how to measure those two by hand.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Keep.h"
#include "keyboard/GlobalKeyboardHandler.h"
#include "platform/accessibility/Trust.h"
#include "platform/appkit/Pasteboard.h"
#include "platform/appkit/Workspace.h"
#include "platform/quartz/Event.h"
#include "platform/quartz/EventServices.h"

namespace {

namespace quartz = platform::quartz;
using skelvane::bench::keep;

constexpr int rounds = 31;
constexpr double roundNanoseconds = 2'000'000;

// The median over rounds of the time per call of `work`, each round a batch long enough that the
// clock's own cost does not count.
template <class Work>
double nanosecondsPerCall(Work&& work) {
    long batch = 1;
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < batch; ++i) {
            work();
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        if (took.count() >= roundNanoseconds || batch >= (1L << 26)) {
            break;
        }
        batch *= 2;
    }
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < batch; ++i) {
            work();
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count() / static_cast<double>(batch));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* what, double nanoseconds) {
    std::printf("%-72s %10.1f ns\n", what, nanoseconds);
}

}  // namespace

int main() {
    const platform::accessibility::TrustCheckOptions noPrompt{
        {std::string(platform::accessibility::trustedCheckOptionPrompt), false}};
    const bool trusted = platform::accessibility::isProcessTrustedWithOptions(noPrompt);
    std::printf(
        "trusted for Accessibility: %s (the tap round trip and posting are measured by "
        "hand: docs/performance.md)\n",
        trusted ? "yes" : "no");

    report("frontmost application, its bundle identifier compared with Finder's",
           nanosecondsPerCall([] {
               const auto frontmost = platform::appkit::Workspace::shared().frontmostApplication();
               const auto identifier =
                   frontmost ? frontmost->bundleIdentifier() : std::optional<std::string_view>();
               keep(identifier && *identifier == "com.apple.finder");
           }));
    report("general pasteboard's change count",
           nanosecondsPerCall([] { keep(platform::appkit::Pasteboard::general().changeCount()); }));

    quartz::EventRef event = quartz::createKeyboardEvent(nullptr, 9, true);
    if (!event) {
        std::fprintf(stderr, "could not create a keyboard event\n");
        return 1;
    }
    quartz::Event* const handed = event.get();
    report("the callback's reads of one event: marker, type, flags, key code",
           nanosecondsPerCall([handed] {
               keep(quartz::getIntegerValueField(handed, quartz::EventField::eventSourceUserData));
               keep(static_cast<std::uint32_t>(quartz::getType(handed)));
               keep(quartz::getFlags(handed));
               keep(quartz::getIntegerValueField(handed, quartz::EventField::keyboardEventKeycode));
           }));
    report("Option added to one event's flags", nanosecondsPerCall([handed] {
               quartz::setFlags(handed, quartz::getFlags(handed) | quartz::flagMaskAlternate);
           }));
    report("a keyboard event created, its flags and marker set, released", nanosecondsPerCall([] {
               quartz::EventRef made = quartz::createKeyboardEvent(nullptr, 8, true);
               if (made) {
                   quartz::setFlags(made.get(), quartz::flagMaskCommand);
                   quartz::setIntegerValueField(made.get(), quartz::EventField::eventSourceUserData,
                                                skelvane::syntheticEventMarker);
               }
               keep(made.get());
           }));
    return 0;
}
