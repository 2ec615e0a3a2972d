#include "propertylist/Value.h"

#include <algorithm>

namespace skelvane::propertylist {

namespace {

bool keyLess(const Entry& entry, std::string_view key) {
    return entry.key < key;
}

}  // namespace

Dictionary::Dictionary(std::vector<Entry> entries) {
    // A stable sort keeps repeated keys in source order; reversing first makes the last
    // occurrence the one that unique keeps.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    auto last = std::unique(entries.begin(), entries.end(),
                            [](const Entry& a, const Entry& b) { return a.key == b.key; });
    entries.erase(last, entries.end());
    entries_ = std::move(entries);
}

const Value* Dictionary::find(std::string_view key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyLess);
    if (it == entries_.end() || it->key != key) {
        return nullptr;
    }
    return &it->value;
}

const std::string* Dictionary::string(std::string_view key) const {
    const Value* found = find(key);
    return found != nullptr ? found->get<std::string>() : nullptr;
}

std::optional<bool> Dictionary::boolean(std::string_view key) const {
    const Value* found = find(key);
    const bool* flag = found != nullptr ? found->get<bool>() : nullptr;
    return flag != nullptr ? std::optional<bool>(*flag) : std::nullopt;
}

void Dictionary::set(std::string_view key, Value value) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyLess);
    if (it != entries_.end() && it->key == key) {
        it->value = std::move(value);
        return;
    }
    entries_.insert(it, Entry{std::string(key), std::move(value)});
}

void Dictionary::remove(std::string_view key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyLess);
    if (it != entries_.end() && it->key == key) {
        entries_.erase(it);
    }
}

}  // namespace skelvane::propertylist
