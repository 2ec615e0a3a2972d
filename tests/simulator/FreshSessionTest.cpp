#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "simulator/FreshProcess.h"
#include "simulator/Interruption.h"
#include "system/SessionFolders.h"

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

// SIGINT to the process group, or SIGTERM or SIGHUP to the runner alone, while a session runs:
// the child is ended by the signal, the folders are removed, and the signal is kept for the
// runner to end by once they are gone.
TEST_F(FreshSession, ASignalEndsTheChildAndLeavesNoFolders) {
    ASSERT_FALSE(temporary_.empty());
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        std::optional<Interruption> interruption;
        interruption.emplace();
        const auto result = runInFreshSession([&](system::Session&, std::string&) {
            ::kill(::getppid(), signal);
            if (signal == SIGINT) {
                ::kill(::getpid(), signal);  // as the terminal sends it to the whole group
            }
            for (;;) {
                ::pause();
            }
            return 0;
        });
        EXPECT_FALSE(result.reported);
        EXPECT_NE(result.problem.find("killed by signal " + std::to_string(signal)),
                  std::string::npos)
            << result.problem;
        EXPECT_EQ(Interruption::received(), signal);
        EXPECT_TRUE(fs::is_empty(temporary_));
        interruption.reset();
        Interruption::restoreDefaultsInChild();  // forgets the signal for the next case
    }
}

// Only folders named as sessions name them, owned by this user, whose process is gone.
TEST_F(FreshSession, LeftoversOfKilledProcessesAreSweptAndNothingElse) {
    ASSERT_FALSE(temporary_.empty());
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const fs::path base(temporary_);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getppid());
    for (const std::string& name : std::vector<std::string>{
             "skelvane-sandbox-" + dead + "-abcdef", "skelvane-scratch-" + dead + "-ghijkl",
             "skelvane-sandbox-" + alive + "-abcdef", "skelvane-sandbox-" + dead + "-abc",
             "skelvane-sandboxes-" + dead + "-abcdef", std::string("skelvane-desktop-abcdef")}) {
        fs::create_directories(base / name / "inner");
    }
    std::ofstream(base / ("skelvane-sandbox-" + dead + "-mnopqr")) << "a file, not a folder";
    fs::create_directories(base / "elsewhere");
    fs::create_directory_symlink(base / "elsewhere",
                                 base / ("skelvane-scratch-" + dead + "-stuvwx"));

    system::SessionFolders::sweepLeftovers();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(base)) {
        left.push_back(entry.path().filename().string());
    }
    std::vector<std::string> kept{"elsewhere",
                                  "skelvane-desktop-abcdef",
                                  "skelvane-sandbox-" + alive + "-abcdef",
                                  "skelvane-sandbox-" + dead + "-abc",
                                  "skelvane-sandbox-" + dead + "-mnopqr",
                                  "skelvane-sandboxes-" + dead + "-abcdef",
                                  "skelvane-scratch-" + dead + "-stuvwx"};
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

}  // namespace
}  // namespace skelvane::simulator
