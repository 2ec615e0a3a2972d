#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skelvane::scenario {

// Checks a path inside the sandbox folder: relative, made of "/"-separated components that are
// neither empty, nor `.`, nor `..`, and free of NUL. Returns the error message, or nullopt when
// the path is valid.
std::optional<std::string> checkSandboxPath(std::string_view path);

// Checks the name of one item in a folder: a single non-empty component other than `.` and `..`,
// without "/" or NUL. Returns the error message, or nullopt when the name is valid.
std::optional<std::string> checkItemName(std::string_view name);

}  // namespace skelvane::scenario
