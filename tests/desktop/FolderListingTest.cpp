#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "simulator/desktop/FolderListing.h"

namespace skelvane::desktop {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::path(::testing::TempDir()) / ("listing-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    void file(const std::string& name) const { std::ofstream(path / name) << name; }
};

std::vector<std::string> shown(const FolderListing& listing) {
    std::vector<std::string> out;
    for (const auto& item : listing.items()) {
        out.push_back(item.name + (item.folder ? "/" : ""));
    }
    return out;
}

// A view follows the listing by its changes alone, so the rows a change names must turn the old
// listing into the new one: applied to a copy of the rows, they give exactly what a full read
// gives, in Finder's order.
TEST(FolderListing, ChangesNameTheRowsThatTurnTheOldListingIntoTheNew) {
    Folder folder;
    for (const char* name : {"b.txt", "D.txt", ".hidden", "f.txt"}) {
        folder.file(name);
    }
    fs::create_directory(folder.path / "c");
    FolderListing listing;
    listing.read(folder.path);
    EXPECT_EQ(shown(listing), (std::vector<std::string>{"b.txt", "c/", "D.txt", "f.txt"}));

    const auto follow = [&](std::vector<std::string> rows, const FolderListing::Change& change) {
        for (const std::size_t row : change.removed) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
        }
        for (const std::size_t row : change.added) {
            const auto& item = listing.items()[row];
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row),
                        item.name + (item.folder ? "/" : ""));
        }
        return rows;
    };
    // Items come and go on disk: by name for a paste, by a read of the names otherwise.
    fs::remove(folder.path / "D.txt");
    folder.file("a.txt");
    folder.file("e.txt");
    fs::remove(folder.path / "c");
    folder.file("c");
    auto before = shown(listing);
    auto change = listing.update(folder.path, {"a.txt", "c", "D.txt", "e.txt", "f.txt", ".x"});
    EXPECT_EQ(shown(listing), (std::vector<std::string>{"a.txt", "b.txt", "c", "e.txt", "f.txt"}));
    EXPECT_EQ(follow(before, change), shown(listing));

    fs::remove(folder.path / "b.txt");
    fs::create_directory(folder.path / "B2");
    folder.file("g.txt");
    before = shown(listing);
    change = listing.reread(folder.path);
    EXPECT_EQ(shown(listing),
              (std::vector<std::string>{"a.txt", "B2/", "c", "e.txt", "f.txt", "g.txt"}));
    EXPECT_EQ(follow(before, change), shown(listing));
    EXPECT_TRUE(listing.reread(folder.path).empty()) << "nothing changed, nothing to follow";
}

}  // namespace
}  // namespace skelvane::desktop
