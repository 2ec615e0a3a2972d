#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/Result.h"
#include "propertylist/Value.h"

namespace platform::foundation {

// Property list values as every reader of one in the project has them.
using PropertyListDate = skelvane::propertylist::Date;
using PropertyListData = skelvane::propertylist::Data;
using PropertyListArray = skelvane::propertylist::Array;
using PropertyListDictionary = skelvane::propertylist::Dictionary;
using PropertyListValue = skelvane::propertylist::Value;
using PropertyListEntry = skelvane::propertylist::Entry;

// A bundle's information dictionary: a property list, XML or binary, whose top level is a
// dictionary.
class InfoDictionary {
  public:
    // No dictionary for bytes that are not a property list, for a top level that is not a
    // dictionary, for nesting deeper than maximumDepth, or for anything else that
    // skelvane::propertylist::Bounds refuses; the error says which. Each port reads the bytes
    // its own way (platform/foundation/<port>/PropertyList).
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
