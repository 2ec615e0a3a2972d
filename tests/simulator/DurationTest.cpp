#include <gtest/gtest.h>

#include "simulator/scenario/Duration.h"

namespace skelvane::scenario {
namespace {

constexpr Nanoseconds ms = 1'000'000;
constexpr Nanoseconds s = 1'000'000'000;

TEST(Duration, ParsesExactNanoseconds) {
    const struct {
        std::string_view text;
        Nanoseconds value;
    } cases[] = {
        {"0s", 0},
        {"2s", 2 * s},
        {"0.1s", 100 * ms},
        {"1.95s", 1950 * ms},
        {"100ms", 100 * ms},
        {"007ms", 7 * ms},
        {"0.5ms", 500'000},
        {"0.000001ms", 1},
        {"0.000000001s", 1},
        {"1.000000001s", s + 1},
        {"9223372036.854775807s", 9'223'372'036'854'775'807},
        {"9223372036854ms", 9'223'372'036'854 * ms},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDuration(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
}

TEST(Duration, SumsWithoutRoundingError) {
    EXPECT_EQ(*parseDuration("99ms") + *parseDuration("1ms"), *parseDuration("0.1s"));
    Nanoseconds total = 0;
    for (int i = 0; i < 10; ++i) {
        total += *parseDuration("0.1s");
    }
    EXPECT_EQ(total, *parseDuration("1s"));
}

TEST(Duration, RejectsMalformedImpreciseAndOversizedText) {
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"2", "expected a duration such as 2s or 100ms, found \"2\""},
        {"s", "expected a duration such as 2s or 100ms, found \"s\""},
        {"ms", "expected a duration such as 2s or 100ms, found \"ms\""},
        {"", "expected a duration such as 2s or 100ms, found \"\""},
        {".5s", "expected a duration such as 2s or 100ms, found \".5s\""},
        {"5.s", "expected a duration such as 2s or 100ms, found \"5.s\""},
        {"1.2.3s", "expected a duration such as 2s or 100ms, found \"1.2.3s\""},
        {"-1s", "expected a duration such as 2s or 100ms, found \"-1s\""},
        {"+1s", "expected a duration such as 2s or 100ms, found \"+1s\""},
        {"1e3ms", "expected a duration such as 2s or 100ms, found \"1e3ms\""},
        {"2m", "expected a duration such as 2s or 100ms, found \"2m\""},
        {"2S", "expected a duration such as 2s or 100ms, found \"2S\""},
        {"1.0000000001s", "duration \"1.0000000001s\" is finer than a nanosecond"},
        {"0.0000001ms", "duration \"0.0000001ms\" is finer than a nanosecond"},
        {"9223372036.854775808s", "duration \"9223372036.854775808s\" is too long"},
        {"9223372037s", "duration \"9223372037s\" is too long"},
        {"9223372036855ms", "duration \"9223372036855ms\" is too long"},
        {"99999999999999999999999s", "duration \"99999999999999999999999s\" is too long"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDuration(c.text);
        ASSERT_TRUE(!parsed.ok()) << c.text;
        EXPECT_EQ(parsed.error().message, c.message);
    }
}

TEST(Duration, FormatsCanonicallyAndParsesBack) {
    const struct {
        Nanoseconds value;
        std::string_view text;
    } cases[] = {
        {0, "0s"},
        {2 * s, "2s"},
        {100 * ms, "100ms"},
        {1950 * ms, "1.95s"},
        {500'000, "0.0005s"},
        {1, "0.000000001s"},
        {s + 1, "1.000000001s"},
        {9'223'372'036'854'775'807, "9223372036.854775807s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDuration(c.value), c.text);
        EXPECT_EQ(parseDuration(formatDuration(c.value)),
                  (Result<Nanoseconds, DurationError>(c.value)));
    }
}

}  // namespace
}  // namespace skelvane::scenario
