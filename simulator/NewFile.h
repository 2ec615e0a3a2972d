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

}  // namespace skelvane::simulator
