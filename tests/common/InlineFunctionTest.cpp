#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "common/InlineFunction.h"

namespace skelvane {
namespace {

using Function = InlineFunction<int(int), 32>;

TEST(InlineFunctionTest, CallsWhatItHoldsAndReleasesItsCapturesWhenMovedFromResetOrDestroyed) {
    auto owned = std::make_shared<int>(10);
    Function add = [owned](int x) { return *owned + x; };
    EXPECT_EQ(owned.use_count(), 2);
    EXPECT_EQ(add(5), 15);

    Function moved = std::move(add);
    EXPECT_FALSE(add);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
    EXPECT_EQ(owned.use_count(), 2);
    EXPECT_EQ(moved(1), 11);

    Function assigned = [](int x) { return -x; };
    assigned = std::move(moved);
    EXPECT_EQ(assigned(2), 12);
    EXPECT_EQ(owned.use_count(), 2);

    assigned.reset();
    EXPECT_FALSE(assigned);
    EXPECT_EQ(owned.use_count(), 1);

    {
        Function scoped = [owned](int) { return 0; };
        EXPECT_EQ(owned.use_count(), 2);
    }
    EXPECT_EQ(owned.use_count(), 1);
}

TEST(InlineFunctionTest, KeepsACallablesOwnStateBetweenCalls) {
    Function counter = [count = 0](int step) mutable { return count += step; };
    EXPECT_EQ(counter(2), 2);
    EXPECT_EQ(counter(3), 5);
}

}  // namespace
}  // namespace skelvane
