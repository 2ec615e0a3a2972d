#include "platform/foundation/Catalog.h"

#include <algorithm>
#include <cstdint>

namespace platform::foundation {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::size_t headerSize = 28;
constexpr std::size_t descriptorSize = 8;

// Reads 32-bit words in the byte order that the magic number announced.
class Reader {
  public:
    explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool bigEndian = false;

    // The caller checks offset + 4 <= size.
    std::uint32_t word(std::size_t offset) const {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            const std::size_t at = bigEndian ? offset + index : offset + 3 - index;
            value = (value << 8) | std::to_integer<std::uint32_t>(bytes_[at]);
        }
        return value;
    }

    // String number index of the table at tableOffset, already checked to lie in the bytes.
    // nullopt when its own length and offset point outside them.
    std::optional<std::string_view> string(std::size_t tableOffset, std::size_t index) const {
        const std::size_t descriptor = tableOffset + index * descriptorSize;
        const std::size_t length = word(descriptor);
        const std::size_t offset = word(descriptor + 4);
        if (offset > bytes_.size() || length > bytes_.size() - offset) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
    }

    std::size_t size() const { return bytes_.size(); }

  private:
    std::span<const std::byte> bytes_;
};

// Up to the first NUL: the singular of a msgid, or the first form of a translation.
std::string_view firstForm(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

skelvane::Result<Catalog> Catalog::parse(std::span<const std::byte> bytes) {
    if (bytes.size() < headerSize) {
        return skelvane::err("catalog is shorter than its header");
    }
    Reader reader(bytes);
    if (reader.word(0) != magic) {
        reader.bigEndian = true;
        if (reader.word(0) != magic) {
            return skelvane::err("bytes are not a message catalog");
        }
    }
    // Minor revisions only add optional tables; a new major revision changes the layout.
    if ((reader.word(4) >> 16) > 1) {
        return skelvane::err("catalog has an unknown major revision");
    }
    const std::size_t count = reader.word(8);
    const std::size_t originals = reader.word(12);
    const std::size_t translations = reader.word(16);
    const std::size_t tableBytes = count * descriptorSize;
    for (const std::size_t table : {originals, translations}) {
        if (count > bytes.size() / descriptorSize || table > bytes.size() ||
            tableBytes > bytes.size() - table) {
            return skelvane::err("catalog string table lies outside the catalog");
        }
    }

    std::vector<Entry> entries;
    entries.reserve(count);
    // Each string is copied, so strings that share bytes would make the copies quadratic in the
    // catalog's size; a catalog as msgfmt writes it references each byte once at most.
    std::size_t referenced = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const auto original = reader.string(originals, index);
        const auto translation = reader.string(translations, index);
        if (!original || !translation) {
            return skelvane::err("catalog string lies outside the catalog");
        }
        referenced += original->size() + translation->size();
        if (referenced > bytes.size()) {
            return skelvane::err("catalog strings reference more bytes than the catalog holds");
        }
        const std::string_view msgid = firstForm(*original);
        const std::string_view text = firstForm(*translation);
        // The empty msgid carries the header, and an empty translation means untranslated.
        if (msgid.empty() || text.empty()) {
            continue;
        }
        entries.push_back({std::string(msgid), std::string(text)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.msgid < b.msgid; });
    auto duplicates =
        std::unique(entries.begin(), entries.end(),
                    [](const Entry& a, const Entry& b) { return a.msgid == b.msgid; });
    entries.erase(duplicates, entries.end());
    return Catalog(std::move(entries));
}

const std::string* Catalog::lookup(std::string_view msgid) const {
    auto it = std::lower_bound(
        entries_.begin(), entries_.end(), msgid,
        [](const Entry& entry, std::string_view key) { return entry.msgid < key; });
    if (it == entries_.end() || it->msgid != msgid) {
        return nullptr;
    }
    return &it->translation;
}

}  // namespace platform::foundation
