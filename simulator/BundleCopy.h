#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "simulator/steps/WindowStatements.h"

namespace skelvane::simulator {

// One change to an information dictionary: set a string or an integer, remove a key, or take
// the whole dictionary away.
struct InfoChange {
    bool removeDictionary = false;
    scenario::BundleKey key;
};

// Copies the bundle at `source` to `destination` (replacing what is there) with its
// Contents/Info.plist rewritten by `changes`, in order. A key changed after the dictionary was
// taken away starts a new, empty one.
Result<void> writeBundleCopy(const std::filesystem::path& source,
                             const std::filesystem::path& destination,
                             const std::vector<InfoChange>& changes);

}  // namespace skelvane::simulator
