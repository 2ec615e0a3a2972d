#include "common/RelativePath.h"

namespace skelvane {

Result<void, PathProblem> checkRelativePath(std::string_view path) {
    if (path.empty()) {
        return err(PathProblem::empty);
    }
    if (path.find('\0') != std::string_view::npos) {
        return err(PathProblem::holdsNul);
    }
    if (path.front() == '/') {
        return err(PathProblem::absolute);
    }
    // Every component is looked at before any verdict, so that "../a//b" leaves the folder
    // rather than merely having an empty component: the graver problem is the one reported.
    bool emptyComponent = false;
    bool dotComponent = false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view component = path.substr(start, end - start);
        if (component == "..") {
            return err(PathProblem::leavesFolder);
        }
        emptyComponent = emptyComponent || component.empty();
        dotComponent = dotComponent || component == ".";
        start = end + 1;
    }
    if (emptyComponent) {
        return err(PathProblem::emptyComponent);
    }
    if (dotComponent) {
        return err(PathProblem::dotComponent);
    }
    return {};
}

Result<void, PathProblem> checkItemName(std::string_view name) {
    if (auto path = checkRelativePath(name); !path) {
        return path;
    }
    if (name.find('/') != std::string_view::npos) {
        return err(PathProblem::separator);
    }
    return {};
}

std::string describe(PathProblem problem, std::string_view folder) {
    switch (problem) {
        case PathProblem::empty:
            return "is empty";
        case PathProblem::holdsNul:
            return "holds a NUL character";
        case PathProblem::absolute:
            return "must be relative to " + std::string(folder);
        case PathProblem::emptyComponent:
            return "has an empty component";
        case PathProblem::dotComponent:
            return "has a \".\" component";
        case PathProblem::leavesFolder:
            return "leaves " + std::string(folder);
        case PathProblem::separator:
            return "holds a \"/\"";
    }
    return "is not a path";
}

}  // namespace skelvane
