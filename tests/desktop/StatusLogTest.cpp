#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator/desktop/StatusLog.h"

namespace skelvane::desktop {
namespace {

// Tests follow the desktop by its status lines, so a file name must not be able to forge one,
// nor reach the terminal as a control sequence.
TEST(StatusLog, ANameCannotForgeALineOrDriveTheTerminal) {
    StatusLog log;
    ::testing::internal::CaptureStdout();
    log.finderSelection({"a\ndesktop: Skelvane quit", "\x1b[2Jb\rc"});
    log.finderFolder(
        "d\x9b"
        "31m");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "desktop: finder selects a\\x0Adesktop: Skelvane quit, \\x1B[2Jb\\x0Dc\n"
              "desktop: finder opens d\\x9B31m\n");
}

}  // namespace
}  // namespace skelvane::desktop
