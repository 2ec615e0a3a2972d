#include "system/BundleIdentity.h"

#include <cstdint>
#include <memory>

#include <plist/plist.h>

#include "common/FileReader.h"

namespace skelvane::system {

namespace {
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
}  // namespace

std::optional<std::string> bundleIdentifierAt(const std::filesystem::path& bundle) {
    // The bundle's dictionary; a few KiB in any real bundle.
    constexpr std::size_t maximumInfoBytes = 4 * 1024 * 1024;
    const auto read = readFile(bundle / "Contents" / "Info.plist", maximumInfoBytes);
    if (!read || read->empty()) {
        return std::nullopt;
    }
    const std::string& bytes = *read;
    plist_t parsed = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    const std::unique_ptr<void, PlistFree> root(parsed);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
        return std::nullopt;
    }
    plist_t value = plist_dict_get_item(root.get(), "CFBundleIdentifier");
    if (value == nullptr || plist_get_node_type(value) != PLIST_STRING) {
        return std::nullopt;
    }
    std::uint64_t length = 0;
    const char* text = plist_get_string_ptr(value, &length);
    if (text == nullptr || length == 0) {
        return std::nullopt;
    }
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace skelvane::system
