/*
 * Reads XML or binary property list bytes into a Dictionary by way of libplist. readDictionary
 * rules out sizes that do not fit, runs the bounds check, and only then lets libplist build its
 * tree; Converter walks that tree from the top dictionary down and copies what it finds into
 * values of our own. The first error ends the walk and becomes the result. The tree belongs to
 * `root`, and the nodes Converter handles are borrowed from it.
 */
#include "propertylist/Reader.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include <plist/plist.h>

namespace skelvane::propertylist {

namespace {

// Freeing the root frees the nodes below it as well, so only the root may be wrapped in this.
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

// The words carry their article because they go into a sentence, as in "top level is an array, not
// a dictionary".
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
    using Converted = Result<Value>;

    // `depth` is the level of `node` itself, with the top dictionary at 0, and the limit is
    // inclusive: with maximumDepth 1, an integer in the top dictionary passes, while one in an
    // array there sits at 2 and fails. Testing before the switch also bounds the recursion through
    // array() and dictionary().
    Converted value(plist_t node, int depth) const {
        if (depth > maximumDepth) {
            return err("property list nests deeper than " + std::to_string(maximumDepth) +
                       " levels");
        }
        switch (plist_get_node_type(node)) {
            case PLIST_BOOLEAN: {
                std::uint8_t flag = 0;
                plist_get_bool_val(node, &flag);
                return Value(flag != 0);
            }
            case PLIST_UINT: {
                std::uint64_t bits = 0;
                plist_get_uint_val(node, &bits);
                // libplist 2.2 keeps a negative integer as its two's complement bit pattern.
                return Value(static_cast<std::int64_t>(bits));
            }
            case PLIST_REAL: {
                double real = 0;
                plist_get_real_val(node, &real);
                return Value(real);
            }
            case PLIST_STRING: {
                std::uint64_t length = 0;
                // Points into the node, so the text is copied. Taking the length along keeps any
                // NUL inside the string.
                const char* text = plist_get_string_ptr(node, &length);
                if (text == nullptr) {
                    return Value(std::string());
                }
                return Value(std::string(text, static_cast<std::size_t>(length)));
            }
            case PLIST_DATE: {
                std::int32_t seconds = 0;
                std::int32_t microseconds = 0;
                plist_get_date_val(node, &seconds, &microseconds);
                return Value(Date{seconds, microseconds});
            }
            case PLIST_DATA: {
                std::uint64_t length = 0;
                const char* bytes = plist_get_data_ptr(node, &length);
                Data data;
                if (bytes != nullptr) {
                    const auto* first = reinterpret_cast<const std::byte*>(bytes);
                    data.assign(first, first + length);
                }
                return Value(std::move(data));
            }
            case PLIST_ARRAY:
                return array(node, depth);
            case PLIST_DICT: {
                // dictionary() returns a Dictionary and not a Value, because readDictionary needs
                // one for the top level; here it has to be wrapped.
                auto converted = dictionary(node, depth);
                if (!converted) {
                    return err(std::move(converted).error());
                }
                return Value(std::move(converted).value());
            }
            // Kinds with no case above, such as a UID, become a default Value and do not fail the
            // read.
            default:
                return Value();
        }
    }

    Converted array(plist_t node, int depth) const {
        const std::uint32_t count = plist_array_get_size(node);
        Array items;
        items.reserve(count);
        for (std::uint32_t index = 0; index < count; ++index) {
            plist_t item = plist_array_get_item(node, index);
            // A missing item is left out, so the result can be shorter than `count`.
            if (item == nullptr) {
                continue;
            }
            auto converted = value(item, depth + 1);
            if (!converted) {
                return converted;
            }
            items.push_back(std::move(converted).value());
        }
        return Value(std::move(items));
    }

    // Does not test `depth` itself: value() has done so for a nested dictionary, and the top one
    // is at 0.
    Result<Dictionary> dictionary(plist_t node, int depth) const {
        plist_dict_iter rawIterator = nullptr;
        plist_dict_new_iter(node, &rawIterator);
        const OwnedIterator iterator(rawIterator);
        std::vector<Entry> entries;
        if (rawIterator == nullptr) {
            return Dictionary(std::move(entries));
        }
        for (;;) {
            // The key is fetched from its node only once the node is known to be a key:
            // libplist 2.2 lets a binary dictionary use any object as a key, and its own key
            // accessors assert on anything else.
            plist_t item = nullptr;
            // Passing no place for the key keeps libplist from fetching it; a null item marks the
            // end.
            plist_dict_next_item(node, rawIterator, nullptr, &item);
            if (item == nullptr) {
                break;
            }
            plist_t keyNode = plist_dict_item_get_key(item);
            if (keyNode == nullptr || plist_get_node_type(keyNode) != PLIST_KEY) {
                return err("property list has a dictionary key that is not a string");
            }
            char* rawKey = nullptr;
            plist_get_key_val(keyNode, &rawKey);
            const OwnedKey key(rawKey);
            if (key == nullptr) {
                return err("property list has a dictionary key that is not a string");
            }
            auto converted = value(item, depth + 1);
            if (!converted) {
                return err(std::move(converted).error());
            }
            entries.push_back({std::string(key.get()), std::move(converted).value()});
        }
        return Dictionary(std::move(entries));
    }

    int maximumDepth;
};

}  // namespace

Result<Dictionary> readDictionary(std::string_view bytes, const Bounds& bounds) {
    if (bytes.empty()) {
        return err("property list is empty");
    }
    // plist_from_memory takes a 32-bit length; this keeps the cast below from cutting it short.
    if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return err("property list is too large");
    }
    // A private copy with a terminator: the XML reader gets a NUL to stop at even if it looks
    // past the length it was given.
    const std::string copy(bytes);
    // Has to come before plist_from_memory, since Converter's own depth test runs only after
    // libplist has built the whole tree.
    if (auto checked = bounds.check(copy); !checked) {
        return err(std::move(checked).error().reason);
    }
    // Failure shows as a root that is still null, which is why this starts out that way.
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
    return Converter{bounds.maximumDepth}.dictionary(root.get(), 0);
}

}  // namespace skelvane::propertylist
