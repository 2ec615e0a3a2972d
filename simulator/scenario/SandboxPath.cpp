#include "simulator/scenario/SandboxPath.h"

#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

std::optional<std::string> checkSandboxPath(std::string_view path) {
    if (path.empty()) {
        return "expected a path, found an empty string";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "path " + quoteForMessage(path) + " holds a NUL character";
    }
    if (path.front() == '/') {
        return "expected a relative path, found " + quoteForMessage(path);
    }
    std::size_t offset = 0;
    while (true) {
        const std::size_t slash = path.find('/', offset);
        const std::string_view component =
            path.substr(offset, slash == std::string_view::npos ? slash : slash - offset);
        if (component.empty()) {
            return "path " + quoteForMessage(path) + " has an empty component";
        }
        if (component == "..") {
            return "path " + quoteForMessage(path) + " leaves the sandbox";
        }
        if (component == ".") {
            return "path " + quoteForMessage(path) + " has a \".\" component";
        }
        if (slash == std::string_view::npos) {
            return std::nullopt;
        }
        offset = slash + 1;
    }
}

std::optional<std::string> checkItemName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return "expected the name of an item in the open folder, found " + quoteForMessage(name);
    }
    return std::nullopt;
}

}  // namespace skelvane::scenario
