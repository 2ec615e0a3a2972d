#include "simulator/desktop/FolderListing.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace skelvane::desktop {

namespace fs = std::filesystem;

namespace {

bool hidden(const std::string& name) {
    return name.empty() || name.front() == '.';
}

// Every shown item of `folder`; the kind from the folder's own entry, without a look at the item.
std::vector<FolderListing::Item> listed(const fs::path& folder) {
    std::vector<FolderListing::Item> items;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (hidden(name)) {
            continue;
        }
        std::error_code kind;
        // The kind the folder's entry gives, as a link's own: a link to a folder is no folder.
        items.push_back(
            {std::move(name), it->symlink_status(kind).type() == fs::file_type::directory});
    }
    return items;
}

bool byName(const FolderListing::Item& a, const FolderListing::Item& b) {
    return lessByName(a.name, b.name);
}

}  // namespace

bool lessByName(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

void FolderListing::read(const fs::path& folder) {
    items_ = listed(folder);
    std::stable_sort(items_.begin(), items_.end(), byName);
}

std::vector<std::string> FolderListing::names() const {
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const auto& item : items_) {
        out.push_back(item.name);
    }
    return out;
}

FolderListing::Change FolderListing::apply(std::vector<std::size_t> removed,
                                           std::vector<Item> added) {
    Change change;
    std::sort(removed.rbegin(), removed.rend());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    for (const std::size_t row : removed) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(row));
    }
    change.removed = std::move(removed);
    for (auto& item : added) {
        items_.insert(std::upper_bound(items_.begin(), items_.end(), item, byName), item);
    }
    // Rows as they are once every item is in: an insert moves the rows after it.
    for (const auto& item : added) {
        auto [from, to] = std::equal_range(items_.begin(), items_.end(), item, byName);
        for (auto at = from; at != to; ++at) {
            if (at->name == item.name) {
                change.added.push_back(static_cast<std::size_t>(at - items_.begin()));
            }
        }
    }
    std::sort(change.added.begin(), change.added.end());
    return change;
}

FolderListing::Change FolderListing::update(const fs::path& folder,
                                            const std::vector<std::string>& names) {
    std::vector<std::size_t> removed;
    std::vector<Item> added;
    std::unordered_set<std::string> seen;
    for (const auto& name : names) {
        if (hidden(name) || name.find('/') != std::string::npos || !seen.insert(name).second) {
            continue;
        }
        std::error_code error;
        const fs::file_status status = fs::symlink_status(folder / name, error);
        const bool there = !error && fs::exists(status);
        const Item now{name, fs::is_directory(status)};
        const Item probe{name, false};
        auto [from, to] = std::equal_range(items_.begin(), items_.end(), probe, byName);
        auto row = std::find_if(from, to, [&](const Item& item) { return item.name == name; });
        const bool shown = row != to;
        if (shown && (!there || *row != now)) {
            removed.push_back(static_cast<std::size_t>(row - items_.begin()));
        }
        if (there && (!shown || *row != now)) {
            added.push_back(now);
        }
    }
    return apply(std::move(removed), std::move(added));
}

FolderListing::Change FolderListing::reread(const fs::path& folder) {
    std::vector<Item> now = listed(folder);
    std::unordered_map<std::string, bool> present;
    present.reserve(now.size());
    for (const auto& item : now) {
        present.emplace(item.name, item.folder);
    }
    std::vector<std::size_t> removed;
    std::unordered_set<std::string> kept;
    kept.reserve(items_.size());
    for (std::size_t row = 0; row < items_.size(); ++row) {
        auto found = present.find(items_[row].name);
        if (found == present.end() || found->second != items_[row].folder) {
            removed.push_back(row);
        } else {
            kept.insert(items_[row].name);
        }
    }
    std::vector<Item> added;
    for (auto& item : now) {
        if (kept.count(item.name) == 0) {
            added.push_back(std::move(item));
        }
    }
    return apply(std::move(removed), std::move(added));
}

}  // namespace skelvane::desktop
