#pragma once

#include <filesystem>

#include "common/Result.h"

namespace skelvane::desktop {

// Makes a fresh folder under the temporary folder with a few files and two sub-folders to try
// cut and paste on. It stays after the desktop ends, so that what was moved can be looked at.
// Gives the folder, or why it cannot be made.
Result<std::filesystem::path> makeDemoFolder();

}  // namespace skelvane::desktop
