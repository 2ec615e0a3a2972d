#include "system/Volumes.h"

#include <algorithm>
#include <string>

#include "common/RelativePath.h"

namespace skelvane::system {

namespace fs = std::filesystem;

bool isWithin(const fs::path& path, const fs::path& folder) {
    auto mismatch = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A trailing separator reads as an empty last component; it names the same folder.
    return mismatch.first == folder.end() ||
           (std::next(mismatch.first) == folder.end() && mismatch.first->empty());
}

Result<void> Volumes::add(std::string_view name) {
    if (auto checked = checkItemName(name); !checked) {
        return err("a volume is a folder at the top of the sandbox: \"" + std::string(name) +
                   "\" " + describe(checked.error(), "the sandbox"));
    }
    if (auto made = sandbox_.makeFolder(name); !made) {
        return made;
    }
    const fs::path root = sandbox_.resolve(name);
    if (!isRoot(root)) {
        roots_.push_back(root);
    }
    return {};
}

fs::path Volumes::volumeOf(const fs::path& path) const {
    for (const auto& root : roots_) {
        if (isWithin(path, root)) {
            return root;
        }
    }
    return sandbox_.root();
}

bool Volumes::isRoot(const fs::path& path) const {
    return std::find(roots_.begin(), roots_.end(), path) != roots_.end();
}

}  // namespace skelvane::system
