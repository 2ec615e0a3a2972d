#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace skelvane::desktop {

// The items of one folder as Finder's list shows them: hidden names left out, the rest in
// Finder's order (by name, case aside), each marked as a folder or not. It is read in full once,
// then kept up to date by what changed, so that a large folder is not read and sorted again for
// every change.
class FolderListing {
  public:
    struct Item {
        std::string name;
        bool folder = false;
        bool operator==(const Item&) const = default;
    };
    // Where the listing changed, for a view to follow: rows removed (as they were before, from
    // the last up) and rows added (as they are after, from the first down).
    struct Change {
        std::vector<std::size_t> removed;
        std::vector<std::size_t> added;
        bool empty() const { return removed.empty() && added.empty(); }
    };

    // Reads all of `folder`.
    void read(const std::filesystem::path& folder);
    // Looks at `names` alone in `folder` again: each is added, kept or removed as it is now.
    Change update(const std::filesystem::path& folder, const std::vector<std::string>& names);
    // Reads the names in `folder` again, without a look at each item, and applies what differs.
    Change reread(const std::filesystem::path& folder);

    const std::vector<Item>& items() const { return items_; }
    std::vector<std::string> names() const;

  private:
    Change apply(std::vector<std::size_t> removed, std::vector<Item> added);

    std::vector<Item> items_;
};

// Finder's order of names: by bytes, ASCII letters compared without case.
bool lessByName(const std::string& a, const std::string& b);

}  // namespace skelvane::desktop
