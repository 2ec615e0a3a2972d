#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "common/RelativePath.h"

namespace skelvane {
namespace {

using namespace std::string_view_literals;

std::optional<PathProblem> problemOf(Result<void, PathProblem> checked) {
    return checked ? std::nullopt : std::optional(checked.error());
}

TEST(RelativePath, OneSetOfRulesForEveryPathHandedIn) {
    struct Case {
        std::string_view path;
        std::optional<PathProblem> pathProblem;
        std::optional<PathProblem> nameProblem;
    };
    const Case cases[] = {
        {"a", std::nullopt, std::nullopt},
        {"a b.txt", std::nullopt, std::nullopt},
        {"a/b/c.txt", std::nullopt, PathProblem::separator},
        {"...", std::nullopt, std::nullopt},
        {"", PathProblem::empty, PathProblem::empty},
        {"/etc/passwd", PathProblem::absolute, PathProblem::absolute},
        {"/", PathProblem::absolute, PathProblem::absolute},
        {"..", PathProblem::leavesFolder, PathProblem::leavesFolder},
        {"a/../b", PathProblem::leavesFolder, PathProblem::leavesFolder},
        {"a/..", PathProblem::leavesFolder, PathProblem::leavesFolder},
        // The graver problem wins wherever it stands.
        {"a//../b", PathProblem::leavesFolder, PathProblem::leavesFolder},
        {"./../a", PathProblem::leavesFolder, PathProblem::leavesFolder},
        {"a//b", PathProblem::emptyComponent, PathProblem::emptyComponent},
        {"a/", PathProblem::emptyComponent, PathProblem::emptyComponent},
        {".", PathProblem::dotComponent, PathProblem::dotComponent},
        {"./a", PathProblem::dotComponent, PathProblem::dotComponent},
        {"a\0b"sv, PathProblem::holdsNul, PathProblem::holdsNul},
        {"/a\0"sv, PathProblem::holdsNul, PathProblem::holdsNul},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(problemOf(checkRelativePath(c.path)), c.pathProblem) << c.path;
        EXPECT_EQ(problemOf(checkItemName(c.path)), c.nameProblem) << c.path;
    }
}

}  // namespace
}  // namespace skelvane
