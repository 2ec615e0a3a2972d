#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace skelvane::system {

// The session's general pasteboard, as Finder uses it: the file items of its last copy. An item
// refers to a file as a file reference does: it follows the file when Finder moves it within its
// volume, and refers to nothing once the file is gone from there (removed, or moved to another
// volume, which copies it and removes the original). The change count grows with every write,
// Finder's or another application's, and with nothing else.
struct Pasteboard {
  public:
    const std::vector<std::filesystem::path>& items() const { return items_; }
    std::int64_t changeCount() const { return changeCount_; }

    void write(std::vector<std::filesystem::path> items) {
        items_ = std::move(items);
        ++changeCount_;
    }

    // Another application (a clipboard manager, a text editor) writes something that is not a
    // file: a later paste in Finder finds no file items.
    void writeOther() { write({}); }

    // The file at `from` now lies at `to` on the same volume.
    void itemMoved(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (auto& item : items_) {
            if (item == from) {
                item = to;
            }
        }
    }

  private:
    std::vector<std::filesystem::path> items_;
    std::int64_t changeCount_ = 0;
};

}  // namespace skelvane::system
