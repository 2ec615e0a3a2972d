#include "simulator/Invariants.h"

#include "keyboard/GlobalKeyboardHandler.h"

namespace skelvane::simulator {

namespace {

Err<std::string> broken(const std::string& what) {
    return err("invariant broken: " + what);
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

}  // namespace

void watchInvariants(system::Session& session) {
    const system::MainThread& mainThread = session.mainThread;
    session.announcements.setConstructionProbe(
        [&mainThread] { return mainThread.skelvaneBlocksStarted() == 0 && !mainThread.running(); });
}

Result<void> checkInvariants(const system::Session& session) {
    // A tap that trust withdrawn has made useless is invalidated and made anew later, so
    // Skelvane may create more than one over its life, but never holds two.
    if (const std::size_t taps = session.events.mostTapsAtOnce(); taps > 1) {
        return broken(std::to_string(taps) +
                      " event taps existed at once; at most one may at any time");
    }
    if (const auto& outside = session.announcements.outsideBlocks(); !outside.empty()) {
        return broken("announced outside a main-queue block: " + joined(outside) +
                      " (times in ns)");
    }
    if (const std::size_t due = session.mainThread.dueCount(); due > 0) {
        return broken(std::to_string(due) + " piece(s) of main-thread work were due but never ran");
    }
    for (const auto& rewrite : session.events.taggedEventRewrites()) {
        if (rewrite.before.userData != syntheticEventMarker) {
            continue;
        }
        const std::string tap = "tap " + std::to_string(rewrite.tapId);
        if (rewrite.swallowed) {
            return broken(tap +
                          " swallowed a marked event: " + system::describeEvent(rewrite.before));
        }
        return broken(tap + " changed a marked event: " + system::describeEvent(rewrite.before) +
                      " became " + system::describeEvent(rewrite.after));
    }
    return {};
}

}  // namespace skelvane::simulator
