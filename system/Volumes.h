#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "system/Sandbox.h"

namespace skelvane::system {

// The volumes of the session's files. The sandbox folder is the startup volume; a folder at its
// top level may be made the root of another volume, as disks appear side by side in /Volumes on a
// Mac. Nothing is renamed from one volume to another: a move there is a copy and then a removal,
// and a volume itself is never moved.
class Volumes {
  public:
    explicit Volumes(Sandbox& sandbox) : sandbox_(sandbox) {}

    // Makes the top-level folder `name` (when it is missing) the root of a volume of its own.
    Result<void> add(std::string_view name);

    // The root of the volume that holds `path`, a place in the sandbox given as sandbox paths are
    // resolved (no "." or ".." components).
    std::filesystem::path volumeOf(const std::filesystem::path& path) const;
    bool isRoot(const std::filesystem::path& path) const;

  private:
    Sandbox& sandbox_;
    std::vector<std::filesystem::path> roots_;
};

// Whether `path` is `folder` or lies below it; both are compared as text, component by component.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace skelvane::system
