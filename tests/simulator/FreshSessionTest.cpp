#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "simulator/FreshProcess.h"

namespace skelvane::simulator {
namespace {

namespace fs = std::filesystem;

// TMPDIR pointed at an empty folder of the test's own while it runs, so that whatever a session
// leaves behind is seen there.
class FreshSession : public ::testing::Test {
  protected:
    FreshSession() {
        std::string pattern = (fs::temp_directory_path() / "fresh-session-test-XXXXXX").string();
        temporary_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : "";
        if (const char* before = std::getenv("TMPDIR")) {
            before_ = before;
        }
        ::setenv("TMPDIR", temporary_.c_str(), 1);
    }
    ~FreshSession() override {
        if (before_) {
            ::setenv("TMPDIR", before_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::error_code error;
        fs::remove_all(temporary_, error);
    }

    std::string temporary_;
    std::optional<std::string> before_;
};

TEST_F(FreshSession, AChildThatDiesLeavesNoFoldersAndIsToldApart) {
    ASSERT_FALSE(temporary_.empty());
    struct Case {
        const char* name;
        void (*die)();
        const char* problem;
    };
    const Case cases[] = {
        {"killed", [] { std::raise(SIGKILL); }, "killed by signal 9 (SIGKILL, Killed)"},
        {"terminated", [] { std::raise(SIGTERM); }, "killed by signal 15 (SIGTERM, Terminated)"},
        // As a sanitizer ends a process it has found a fault in.
        {"exited early", [] { ::_exit(1); }, "ended without a report (exit status 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = runInFreshSession([&](system::Session&, std::string& report) {
            report = "a partial report";
            c.die();
            return 0;
        });
        EXPECT_FALSE(result.reported);
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
        EXPECT_TRUE(fs::is_empty(temporary_)) << "folders left in " << temporary_;
    }
}

TEST_F(FreshSession, AChildThatReportsIsHeardWithItsStatus) {
    const auto result = runInFreshSession([](system::Session& session, std::string& report) {
        report = fs::is_directory(session.sandbox.root()) ? "in its sandbox" : "no sandbox";
        return 1;
    });
    ASSERT_TRUE(result.reported) << result.problem;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.report, "in its sandbox");
    EXPECT_TRUE(fs::is_empty(temporary_));
}

TEST_F(FreshSession, NoChildStartsWithoutItsFolders) {
    ::setenv("TMPDIR", "/proc", 1);
    bool ran = false;
    const auto result = runInFreshSession([&](system::Session&, std::string&) {
        ran = true;
        return 0;
    });
    EXPECT_TRUE(result.sessionRefused);
    EXPECT_FALSE(result.reported);
    EXPECT_NE(result.problem.find("cannot make the sandbox folder in /proc"), std::string::npos)
        << result.problem;
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace skelvane::simulator
