#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "common/Result.h"

namespace skelvane {

// Every read of a whole file goes through here: scenario files, a bundle's Info.plist and
// translation catalogs, the bundle copied for a scenario, the sandbox's files.
//
// Only a regular file is read (symbolic links are followed), and at most `limit` bytes of it.
// Whatever else is at the path is refused without being opened for reading in a way that could
// block: a folder, a FIFO that no one writes to, a device such as /dev/zero. A file that grows
// past `limit` while it is read is refused as well. The error is the reason, ready to follow
// "cannot be read: ".
Result<std::string> readFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace skelvane
