#include "system/BundleIdentity.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

#include <plist/plist.h>

namespace skelvane::system {

namespace {
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
}  // namespace

std::optional<std::string> bundleIdentifierAt(const std::filesystem::path& bundle) {
    std::ifstream in(bundle / "Contents" / "Info.plist", std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > UINT32_MAX) {
        return std::nullopt;
    }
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
