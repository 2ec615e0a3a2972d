#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace skelvane::system {

// The identifier an application bundle declares: the string under CFBundleIdentifier in its
// Contents/Info.plist, XML or binary. None when the file is missing or unreadable, its top level
// is not a dictionary, or the value is missing, not a string or empty; the process then runs
// without a bundle identifier, as a bare executable does.
std::optional<std::string> bundleIdentifierAt(const std::filesystem::path& bundle);

}  // namespace skelvane::system
