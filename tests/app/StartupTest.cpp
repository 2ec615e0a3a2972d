#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProcessEntry.h"
#include "keyboard/GlobalKeyboardHandler.h"
#include "launch/LaunchManager.h"
#include "simulator/FreshProcess.h"
#include "system/Session.h"

namespace skelvane {
namespace {

// Each case starts Skelvane in a process of its own: its shared instances live per process.
std::string inFreshSkelvane(const std::function<std::string(system::Session&)>& check) {
    auto result = simulator::runInFreshProcess([&check](std::string& report) {
        system::Session session;
        session.preferences.bundlePath = SKELVANE_BUNDLE_DIR;
        report = check(session);
        return 0;
    });
    return result.reported ? result.report : "child failed: " + result.problem;
}

TEST(Startup, TrustIsPublishedOnlyOnTheFirstPassOfTheMainQueue) {
    const std::string report = inFreshSkelvane([](system::Session& session) {
        session.trust.setTrusted(true);
        session.launchSkelvane(&processEntry);
        auto& handler = GlobalKeyboardHandler::shared();
        std::string seen = std::string("before:") +
                           (handler.hasPermissions ? "granted" : "missing") +
                           ",taps=" + std::to_string(session.events.tapsCreated());
        if (!session.mainThread.settle()) {
            return std::string("runaway");
        }
        seen += std::string(" after:") + (handler.hasPermissions ? "granted" : "missing") +
                ",taps=" + std::to_string(session.events.tapsCreated()) +
                (session.events.taps().front().enabled ? ",enabled" : ",disabled");
        return seen;
    });
    EXPECT_EQ(report, "before:missing,taps=0 after:granted,taps=1,enabled");
}

TEST(Startup, TheKeyboardHandlerIsCreatedBeforeTheLaunchManager) {
    const std::string report = inFreshSkelvane([](system::Session& session) {
        std::vector<std::string> order;
        session.trace.setSink([&order](std::string_view line) {
            if (line.find("trust query") != std::string_view::npos) {
                order.push_back("keyboard handler");
            }
            if (line.find("isEnabled announces") != std::string_view::npos) {
                order.push_back("launch manager");
            }
        });
        session.launchSkelvane(&processEntry);
        std::string joined;
        for (const auto& name : order) {
            joined += (joined.empty() ? "" : ", ") + name;
        }
        // Later reads return the same objects.
        if (&GlobalKeyboardHandler::shared() != &GlobalKeyboardHandler::shared() ||
            &LaunchManager::shared() != &LaunchManager::shared()) {
            joined += " (a second instance)";
        }
        return joined;
    });
    EXPECT_EQ(report, "keyboard handler, launch manager");
}

}  // namespace
}  // namespace skelvane
