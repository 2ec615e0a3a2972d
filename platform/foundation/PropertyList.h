#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/Result.h"

namespace platform::foundation {

class PropertyListValue;
struct PropertyListEntry;

// A point in time as property lists store it: seconds and microseconds since
// 2001-01-01 00:00:00 UTC.
struct PropertyListDate {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;

    friend bool operator==(const PropertyListDate&, const PropertyListDate&) = default;
};

using PropertyListData = std::vector<std::byte>;
using PropertyListArray = std::vector<PropertyListValue>;

// A dictionary with unique keys in byte order. When a source repeats a key, the last value wins.
class PropertyListDictionary {
  public:
    PropertyListDictionary() = default;
    explicit PropertyListDictionary(std::vector<PropertyListEntry> entries);

    const PropertyListValue* find(std::string_view key) const;
    // The value under key only when it is a string.
    const std::string* string(std::string_view key) const;
    // The value under key only when it is a boolean.
    std::optional<bool> boolean(std::string_view key) const;

    std::size_t size() const;
    const std::vector<PropertyListEntry>& entries() const { return entries_; }

  private:
    std::vector<PropertyListEntry> entries_;
};

// One property list value. Integers are 64-bit two's complement, so an unsigned value above
// INT64_MAX reads as negative. monostate stands for a kind that no reader here needs (UID).
class PropertyListValue {
  public:
    using Storage =
        std::variant<std::monostate, std::string, std::int64_t, double, bool, PropertyListDate,
                     PropertyListData, PropertyListArray, PropertyListDictionary>;

    PropertyListValue() = default;
    explicit PropertyListValue(Storage storage);

    // The value when it holds a T, otherwise nullptr.
    template <typename T>
    const T* get() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

  private:
    Storage storage_;
};

struct PropertyListEntry {
    std::string key;
    PropertyListValue value;
};

// Defined once PropertyListEntry is complete: moving a Storage or asking a vector its size
// needs the element type.
inline PropertyListValue::PropertyListValue(Storage storage) : storage_(std::move(storage)) {}
inline std::size_t PropertyListDictionary::size() const {
    return entries_.size();
}

// A bundle's information dictionary: a property list, XML or binary, whose top level is a
// dictionary.
class InfoDictionary {
  public:
    // No dictionary for bytes that are not a property list, for a top level that is not a
    // dictionary, for nesting deeper than maximumDepth, or for anything else that
    // PropertyListBounds refuses; the error says which.
    static skelvane::Result<InfoDictionary> parse(std::span<const std::byte> bytes);

    static constexpr int maximumDepth = 64;

    const PropertyListValue* value(std::string_view key) const { return root_.find(key); }
    const std::string* string(std::string_view key) const { return root_.string(key); }
    std::optional<bool> boolean(std::string_view key) const { return root_.boolean(key); }
    const PropertyListDictionary& root() const { return root_; }

  private:
    explicit InfoDictionary(PropertyListDictionary root) : root_(std::move(root)) {}

    PropertyListDictionary root_;
};

}  // namespace platform::foundation
