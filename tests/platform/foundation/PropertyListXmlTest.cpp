// Property lists written out by hand, read by whichever reader the platform has: libplist in the
// simulated build, Core Foundation on a Mac. Needs no library to make its inputs, so both builds
// run the same cases.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/foundation/PropertyList.h"

namespace platform::foundation {
namespace {

// Views the text as bytes with its full length, so NULs inside the text reach the parser.
skelvane::Result<InfoDictionary> parseText(std::string_view text) {
    return InfoDictionary::parse(std::as_bytes(std::span(text.data(), text.size())));
}

// Returns an empty string when the file cannot be opened, which the caller has to check before
// parsing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InfoDictionary, ReadsHandWrittenXmlWithEscapesAndNegativeIntegers) {
    // In a raw string the entities reach the reader unchanged, and decoding them is its job:
    // &#169; becomes U+00A9, the UTF-8 bytes c2 a9.
    const auto info = parseText(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment with <dict> inside does not nest -->
<dict>
	<key>Copyright</key>
	<string>&#169; 2026 A &amp; B &lt;c&gt;</string>
	<key>Offset</key>
	<integer>-5</integer>
	<key>Repeated</key>
	<string>first</string>
	<key>Repeated</key>
	<string>last</string>
	<key>Empty</key>
	<string></string>
</dict>
</plist>
)");
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(*info->string("Copyright"), "\xc2\xa9 2026 A & B <c>");
    EXPECT_EQ(*info->value("Offset")->get<std::int64_t>(), -5);
    // The last value of a repeated key wins, unlike a repeated msgid in a catalog, where the first
    // stays.
    EXPECT_EQ(*info->string("Repeated"), "last");
    // Five keys are written, but the repeated one counts once.
    EXPECT_EQ(info->root().size(), 4u);
    // An empty string is a value and must stay distinct from a missing key, which answers nullptr.
    ASSERT_NE(info->string("Empty"), nullptr);
    EXPECT_EQ(*info->string("Empty"), "");
}

TEST(InfoDictionary, TemplateIsAMenuBarAppInfoDictionary) {
    const std::string bytes = readFile(SKELVANE_RESOURCES_DIR "/Info.plist.in");
    ASSERT_FALSE(bytes.empty());
    // The template is parsed before any substitution, so the two version strings below are
    // expected with their '@' placeholders intact.
    const auto info = parseText(bytes);
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->boolean("LSUIElement"), true);
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"CFBundleName", "Skelvane"},
        {"CFBundleDisplayName", "Skelvane"},
        {"CFBundleIdentifier", "app.skelvane.Skelvane"},
        {"CFBundleExecutable", "Skelvane"},
        {"CFBundlePackageType", "APPL"},
        {"CFBundleShortVersionString", "@SKELVANE_BUNDLE_SHORT_VERSION@"},
        {"CFBundleVersion", "@SKELVANE_BUNDLE_VERSION@"},
        {"LSMinimumSystemVersion", "26.1"},
        {"NSHumanReadableCopyright", "\xc2\xa9 2026 Skelvane developers"},
        {"CFBundleIconFile", "AppIcon"},
        {"NSPrincipalClass", "NSApplication"},
    };
    for (const auto& [key, value] : expected) {
        // Stops at a missing key, so the next line never dereferences a null pointer.
        ASSERT_NE(info->string(key), nullptr) << key;
        EXPECT_EQ(*info->string(key), value) << key;
    }
}

// A list saved as UTF-16 is named as such, with or without its byte-order mark; before, each read
// as "contains a NUL character".
TEST(InfoDictionary, NamesUtf16AndSaysWhereANulIs) {
    using namespace std::string_view_literals;
    // The samples are short fragments, not whole lists: the encoding has to be recognised from the
    // first bytes, ahead of any complaint about the XML. The third has no byte-order mark and
    // shows UTF-16 only by its alternating NULs. The last has a single NUL, so it is reported by
    // position, counted from zero: "<plist>" fills bytes 0 to 6.
    const struct {
        std::string_view bytes;
        std::string_view reason;
    } cases[] = {
        {"\xFF\xFE<\0p\0l\0"sv,
         "XML property list is UTF-16 (it starts with the byte-order mark FF FE); it must be "
         "UTF-8"},
        {"\xFE\xFF\0<\0p\0l"sv,
         "XML property list is UTF-16 (it starts with the byte-order mark FE FF); it must be "
         "UTF-8"},
        {"\0<\0p\0l"sv, "XML property list is UTF-16 (every other byte is NUL); it must be UTF-8"},
        {"<plist>\0"sv, "XML property list contains a NUL character at byte 7"},
    };
    for (const auto& [bytes, reason] : cases) {
        // PrintToString escapes the NULs and other unprintable bytes, so the trace stays readable.
        SCOPED_TRACE(::testing::PrintToString(std::string(bytes)));
        const auto refused = parseText(bytes);
        ASSERT_FALSE(refused.ok());
        // Only part of the message has to match, which leaves room for other text around the
        // reason.
        EXPECT_NE(refused.error().find(reason), std::string::npos) << refused.error();
    }
}

}  // namespace
}  // namespace platform::foundation
