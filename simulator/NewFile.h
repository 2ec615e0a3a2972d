#pragma once

#include <string_view>

#include "common/Result.h"

namespace skelvane::simulator {

// Writes `bytes` to a new file at `relative` (a path by the rules of common/RelativePath.h) below
// the current folder. Never replaces anything and never follows a symbolic link: an existing
// file, a symbolic link at the path or at any folder on the way, and a missing folder are refused
// with nothing written, and the error says which. A file that cannot be written in full is
// removed again.
Result<void> writeNewFile(std::string_view relative, std::string_view bytes);

// Writes `bytes` as the regular file `name` in the open folder `folder`, replacing a regular file
// of that name as a whole: the bytes go to a new file under a temporary name, which is then
// renamed over it. A symbolic link or anything but a regular file at `name` is refused with
// nothing written; should a link appear there in between, the rename replaces the link itself,
// never what it leads to.
Result<void> replaceFileIn(int folder, std::string_view name, std::string_view bytes);

}  // namespace skelvane::simulator
