#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace skelvane::desktop {

// Makes a fresh folder under the temporary folder with a few files and two sub-folders to try
// cut and paste on. It stays after the desktop ends, so that what was moved can be looked at.
// Error text when it cannot be made.
std::optional<std::string> makeDemoFolder(std::filesystem::path& made);

}  // namespace skelvane::desktop
