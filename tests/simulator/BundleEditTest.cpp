#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/FileReader.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/scenario/ScenarioParser.h"

namespace skelvane::simulator {
namespace {

// Runs `source` line by line and notes, after each line, whether the session has its own copy of
// Skelvane's bundle yet, then what that copy's Info.plist says.
std::string bundleCopyAfterEachLine(const std::string& source) {
    auto parsed = scenario::parseScenario(source);
    if (!parsed) {
        return "parse error: " + parsed.error().message;
    }
    const auto child = runInFreshSession([&](system::Session& session, std::string& report) {
        Interpreter interpreter(session, {});
        const auto copy = session.scratch.root() / "Skelvane.app";
        for (const auto& statement : parsed->statements) {
            if (auto outcome = interpreter.execute(statement); !outcome) {
                report += "failed: " + outcome.error().message;
                return 1;
            }
            report += std::filesystem::exists(copy) ? "copy " : "none ";
        }
        const auto info = readFile(copy / "Contents" / "Info.plist", 1024 * 1024);
        report += info && info->find("<string>Renamed</string>") != std::string::npos &&
                          info->find("<string>9.9</string>") != std::string::npos
                      ? "with both keys"
                      : "without both keys";
        return 0;
    });
    return child.reported ? child.report : child.problem;
}

TEST(BundleEdits, AreLaidOutOnceWhenSkelvaneLaunches) {
    EXPECT_EQ(bundleCopyAfterEachLine("bundle key CFBundleName \"Renamed\"\n"
                                      "bundle key CFBundleShortVersionString \"9.9\"\n"
                                      "launch\n"),
              "none none copy with both keys");
}

}  // namespace
}  // namespace skelvane::simulator
