#include <string_view>

#include <gtest/gtest.h>

#include "common/Printable.h"

namespace skelvane {
namespace {

using namespace std::string_view_literals;

TEST(Printable, OnlyWhatCouldDriveATerminalIsEscaped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, \"quoted\" and a \\ backslash", "plain text, \"quoted\" and a \\ backslash"},
        {"Grüße, 日本, 🙂", "Grüße, 日本, 🙂"},
        {"\x1b[2K\r1 passed", "\\x1B[2K\\x0D1 passed"},
        {"cut\0short"sv, "cut\\x00short"},
        {"tab\tand\nline", "tab\\x09and\\x0Aline"},
        {"\x7f", "\\x7F"},
        // C1 controls: CSI as U+009B, and the last of them; U+00A0 is text.
        {"\xc2\x9b"
         "31m \xc2\x9f \xc2\xa0",
         "\\xC2\\x9B31m \\xC2\\x9F \xc2\xa0"},
        // Ill-formed UTF-8: a lone continuation byte, a truncated sequence, an overlong form.
        {"\x80 \xe2\x82 \xc0\xaf", "\\x80 \\xE2\\x82 \\xC0\\xAF"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(printable(text), shown) << shown;
    }
}

}  // namespace
}  // namespace skelvane
