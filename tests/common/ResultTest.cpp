#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/Result.h"

namespace skelvane {
namespace {

Result<std::string> echo(bool succeed) {
    if (!succeed) {
        return Err{"refused"};
    }
    return std::string("refused");
}

TEST(Result, AValueAndAnErrorOfTheSameTypeStayApart) {
    const auto value = echo(true);
    const auto error = echo(false);
    ASSERT_TRUE(value.ok());
    ASSERT_FALSE(error.ok());
    EXPECT_EQ(*value, "refused");
    EXPECT_EQ(error.error(), "refused");
    EXPECT_NE(value, error);
    EXPECT_EQ(error.valueOr("fallback"), "fallback");
}

TEST(Result, HoldsMoveOnlyValuesAndNothingAtAll) {
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(7);
    std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 7);

    const Result<void> done;
    const Result<void> failed = err("no room");
    EXPECT_TRUE(done.ok());
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "no room");
}

}  // namespace
}  // namespace skelvane
