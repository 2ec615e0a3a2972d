#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace skelvane::propertylist {

class Value;
struct Entry;

// A point in time as property lists store it: seconds and microseconds since
// 2001-01-01 00:00:00 UTC.
struct Date {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;

    friend bool operator==(const Date&, const Date&) = default;
};

using Data = std::vector<std::byte>;
using Array = std::vector<Value>;

// A dictionary with unique keys in byte order. When a source repeats a key, the last value wins.
class Dictionary {
  public:
    Dictionary() = default;
    explicit Dictionary(std::vector<Entry> entries);

    const Value* find(std::string_view key) const;
    // The value under key only when it is a string.
    const std::string* string(std::string_view key) const;
    // The value under key only when it is a boolean.
    std::optional<bool> boolean(std::string_view key) const;

    // Puts value under key, replacing what was there.
    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    std::size_t size() const;
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

// One property list value. Integers are 64-bit two's complement, so an unsigned value above
// INT64_MAX reads as negative. monostate stands for a kind that no reader here needs (UID).
class Value {
  public:
    using Storage = std::variant<std::monostate, std::string, std::int64_t, double, bool, Date,
                                 Data, Array, Dictionary>;

    Value() = default;
    explicit Value(Storage storage);

    // The value when it holds a T, otherwise nullptr.
    template <typename T>
    const T* get() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

  private:
    Storage storage_;
};

struct Entry {
    std::string key;
    Value value;
};

// Defined once Entry is complete: moving a Storage or asking a vector its size needs the
// element type.
inline Value::Value(Storage storage) : storage_(std::move(storage)) {}
inline std::size_t Dictionary::size() const {
    return entries_.size();
}

}  // namespace skelvane::propertylist
