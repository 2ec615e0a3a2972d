#include "platform/foundation/PropertyList.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include <plist/plist.h>

#include "platform/foundation/PropertyListBounds.h"

namespace platform::foundation {

namespace {

struct PlistDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using OwnedPlist = std::unique_ptr<void, PlistDeleter>;

// libplist hands out keys and iterators from malloc.
struct MallocDeleter {
    void operator()(void* block) const { std::free(block); }
};
using OwnedKey = std::unique_ptr<char, MallocDeleter>;
using OwnedIterator = std::unique_ptr<void, MallocDeleter>;

const char* typeName(plist_type type) {
    switch (type) {
        case PLIST_BOOLEAN:
            return "a boolean";
        case PLIST_UINT:
            return "an integer";
        case PLIST_REAL:
            return "a real";
        case PLIST_STRING:
            return "a string";
        case PLIST_ARRAY:
            return "an array";
        case PLIST_DICT:
            return "a dictionary";
        case PLIST_DATE:
            return "a date";
        case PLIST_DATA:
            return "data";
        default:
            return "an unknown value";
    }
}

// libplist's tree as our own values; fails on what the bounds check cannot rule out.
struct Converter {
    using Value = skelvane::Result<PropertyListValue>;

    static Value value(plist_t node, int depth) {
        if (depth > InfoDictionary::maximumDepth) {
            return skelvane::err("property list nests deeper than " +
                                 std::to_string(InfoDictionary::maximumDepth) + " levels");
        }
        switch (plist_get_node_type(node)) {
            case PLIST_BOOLEAN: {
                std::uint8_t flag = 0;
                plist_get_bool_val(node, &flag);
                return PropertyListValue(flag != 0);
            }
            case PLIST_UINT: {
                std::uint64_t bits = 0;
                plist_get_uint_val(node, &bits);
                // libplist 2.2 keeps a negative integer as its two's complement bit pattern.
                return PropertyListValue(static_cast<std::int64_t>(bits));
            }
            case PLIST_REAL: {
                double real = 0;
                plist_get_real_val(node, &real);
                return PropertyListValue(real);
            }
            case PLIST_STRING: {
                std::uint64_t length = 0;
                const char* text = plist_get_string_ptr(node, &length);
                if (text == nullptr) {
                    return PropertyListValue(std::string());
                }
                return PropertyListValue(std::string(text, static_cast<std::size_t>(length)));
            }
            case PLIST_DATE: {
                std::int32_t seconds = 0;
                std::int32_t microseconds = 0;
                plist_get_date_val(node, &seconds, &microseconds);
                return PropertyListValue(PropertyListDate{seconds, microseconds});
            }
            case PLIST_DATA: {
                std::uint64_t length = 0;
                const char* bytes = plist_get_data_ptr(node, &length);
                PropertyListData data;
                if (bytes != nullptr) {
                    const auto* first = reinterpret_cast<const std::byte*>(bytes);
                    data.assign(first, first + length);
                }
                return PropertyListValue(std::move(data));
            }
            case PLIST_ARRAY:
                return array(node, depth);
            case PLIST_DICT: {
                auto converted = dictionary(node, depth);
                if (!converted) {
                    return skelvane::err(std::move(converted).error());
                }
                return PropertyListValue(std::move(converted).value());
            }
            default:
                return PropertyListValue();
        }
    }

    static Value array(plist_t node, int depth) {
        const std::uint32_t count = plist_array_get_size(node);
        PropertyListArray items;
        items.reserve(count);
        for (std::uint32_t index = 0; index < count; ++index) {
            plist_t item = plist_array_get_item(node, index);
            if (item == nullptr) {
                continue;
            }
            auto converted = value(item, depth + 1);
            if (!converted) {
                return converted;
            }
            items.push_back(std::move(converted).value());
        }
        return PropertyListValue(std::move(items));
    }

    static skelvane::Result<PropertyListDictionary> dictionary(plist_t node, int depth) {
        plist_dict_iter rawIterator = nullptr;
        plist_dict_new_iter(node, &rawIterator);
        const OwnedIterator iterator(rawIterator);
        std::vector<PropertyListEntry> entries;
        if (rawIterator == nullptr) {
            return PropertyListDictionary(std::move(entries));
        }
        for (;;) {
            // The key is fetched from its node only once the node is known to be a key:
            // libplist 2.2 lets a binary dictionary use any object as a key, and its own key
            // accessors assert on anything else.
            plist_t item = nullptr;
            plist_dict_next_item(node, rawIterator, nullptr, &item);
            if (item == nullptr) {
                break;
            }
            plist_t keyNode = plist_dict_item_get_key(item);
            if (keyNode == nullptr || plist_get_node_type(keyNode) != PLIST_KEY) {
                return skelvane::err("property list has a dictionary key that is not a string");
            }
            char* rawKey = nullptr;
            plist_get_key_val(keyNode, &rawKey);
            const OwnedKey key(rawKey);
            if (key == nullptr) {
                return skelvane::err("property list has a dictionary key that is not a string");
            }
            auto converted = value(item, depth + 1);
            if (!converted) {
                return skelvane::err(std::move(converted).error());
            }
            entries.push_back({std::string(key.get()), std::move(converted).value()});
        }
        return PropertyListDictionary(std::move(entries));
    }
};

bool keyLess(const PropertyListEntry& entry, std::string_view key) {
    return entry.key < key;
}

}  // namespace

PropertyListDictionary::PropertyListDictionary(std::vector<PropertyListEntry> entries) {
    // A stable sort keeps repeated keys in source order; reversing first makes the last
    // occurrence the one that unique keeps.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const PropertyListEntry& a, const PropertyListEntry& b) { return a.key < b.key; });
    auto last = std::unique(
        entries.begin(), entries.end(),
        [](const PropertyListEntry& a, const PropertyListEntry& b) { return a.key == b.key; });
    entries.erase(last, entries.end());
    entries_ = std::move(entries);
}

const PropertyListValue* PropertyListDictionary::find(std::string_view key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyLess);
    if (it == entries_.end() || it->key != key) {
        return nullptr;
    }
    return &it->value;
}

const std::string* PropertyListDictionary::string(std::string_view key) const {
    const PropertyListValue* found = find(key);
    return found != nullptr ? found->get<std::string>() : nullptr;
}

std::optional<bool> PropertyListDictionary::boolean(std::string_view key) const {
    const PropertyListValue* found = find(key);
    const bool* flag = found != nullptr ? found->get<bool>() : nullptr;
    return flag != nullptr ? std::optional<bool>(*flag) : std::nullopt;
}

skelvane::Result<InfoDictionary> InfoDictionary::parse(std::span<const std::byte> bytes) {
    using skelvane::err;
    if (bytes.empty()) {
        return err("property list is empty");
    }
    if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return err("property list is too large");
    }
    // A private copy with a terminator: the XML reader gets a NUL to stop at even if it looks
    // past the length it was given.
    const std::string copy(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const PropertyListBounds bounds{.maximumDepth = maximumDepth};
    if (auto checked = bounds.check(copy); !checked) {
        return err(std::move(checked).error().reason);
    }
    plist_t rawRoot = nullptr;
    plist_from_memory(copy.c_str(), static_cast<std::uint32_t>(copy.size()), &rawRoot);
    const OwnedPlist root(rawRoot);
    if (root == nullptr) {
        return err("bytes are not an XML or binary property list");
    }
    const plist_type type = plist_get_node_type(root.get());
    if (type != PLIST_DICT) {
        return err(std::string("top level is ") + typeName(type) + ", not a dictionary");
    }
    auto dictionary = Converter::dictionary(root.get(), 0);
    if (!dictionary) {
        return err(std::move(dictionary).error());
    }
    return InfoDictionary(std::move(dictionary).value());
}

}  // namespace platform::foundation
