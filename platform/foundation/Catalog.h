#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Result.h"

namespace platform::foundation {

// The translations of one language, read from a compiled gettext message catalog (.mo) in
// either byte order. The English text is the key.
class Catalog {
  public:
    // No catalog, and the reason, for bytes without the catalog magic, of an unknown major
    // revision, with any table or string outside the bytes, or whose strings together reference
    // more bytes than there are (strings that overlap).
    static skelvane::Result<Catalog> parse(std::span<const std::byte> bytes);

    // The translation of exactly msgid, or nullptr when there is none. For a plural entry the
    // key is its singular text and the result its first form. Does not allocate.
    const std::string* lookup(std::string_view msgid) const;

    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string msgid;
        std::string translation;
    };

    explicit Catalog(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // Sorted by msgid and unique: a repeated msgid keeps its first translation.
    std::vector<Entry> entries_;
};

}  // namespace platform::foundation
