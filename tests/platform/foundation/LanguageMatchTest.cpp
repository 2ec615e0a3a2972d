#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/LanguageMatch.h"

namespace platform::foundation {
namespace {

TEST(LanguageMatch, DropsSubtagsFromTheEndWhateverTheSeparatorAndCase) {
    const struct {
        std::string_view preferred;
        std::vector<std::string> order;
    } cases[] = {
        {"de", {"de"}},
        {"de-AT", {"de-AT", "de"}},
        {"de_CH", {"de-CH", "de"}},
        {"DE-at", {"de-AT", "de"}},
        {"zh-Hans_CN", {"zh-Hans-CN", "zh-Hans", "zh"}},
        {"zh-hant", {"zh-Hant", "zh"}},
        {"es-419", {"es-419", "es"}},
        {"en", {"en"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.preferred);
        EXPECT_EQ(localizationSearchOrder(expected.preferred), expected.order);
    }
}

TEST(LanguageMatch, RefusesTextThatIsNoLanguageIdentifier) {
    // Each of these would otherwise name a file that no localization has, or one outside the
    // resources ("../de").
    for (const std::string_view text : {"", "-", "de-", "-de", "de--AT", "de_-AT", "12", "d3",
                                        "../de", "de/AT", "de AT", "de.mo"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(localizationSearchOrder(text).empty());
    }
}

// Every prefix is kept, so the search order is quadratic in the subtags: a 64 KB identifier took
// 2 GB. Eight subtags of eight characters pass, one more of either is refused.
TEST(LanguageMatch, BoundsTheSubtagsAndTheirLength) {
    EXPECT_EQ(localizationSearchOrder("de-a-b-c-d-e-f-g").size(), 8u);
    EXPECT_EQ(localizationSearchOrder("de-abcdefgh").size(), 2u);
    std::string many = "de";
    for (int i = 0; i < 2000; ++i) {
        many += "-a";
    }
    for (const std::string_view text : {std::string_view("de-a-b-c-d-e-f-g-h"),
                                        std::string_view("de-abcdefghi"), std::string_view(many)}) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_TRUE(localizationSearchOrder(text).empty());
    }
}

}  // namespace
}  // namespace platform::foundation
