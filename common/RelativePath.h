#pragma once

#include <string>
#include <string_view>

#include "common/Result.h"

namespace skelvane {

// Why a path may not name a place inside the folder it is relative to.
enum class PathProblem {
    empty,           // names nothing; a caller that means the folder itself checks for "" first
    holdsNul,        // would be cut short by every file-system call
    absolute,        // starts with "/"
    emptyComponent,  // "a//b", or a trailing "/"
    dotComponent,    // "./a": one spelling per place, so that paths compare as text
    leavesFolder,    // a ".." component, wherever it is
    separator,       // a "/" in what must be one item's name
};

// The rules every path handed in from outside follows before it is joined to a folder: relative,
// "/"-separated components, none of them empty, "." or "..", and no NUL. No symbolic link is
// looked at: this is about the text, and what a confined folder holds is the holder's business.
Result<void, PathProblem> checkRelativePath(std::string_view path);

// The name of one item in a folder: a path of exactly one component.
Result<void, PathProblem> checkItemName(std::string_view name);

// The end of a sentence about the path, with `folder` naming what it is relative to:
// describe(PathProblem::leavesFolder, "the sandbox") is "leaves the sandbox".
std::string describe(PathProblem problem, std::string_view folder);

}  // namespace skelvane
