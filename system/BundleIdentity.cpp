#include "system/BundleIdentity.h"

#include "common/FileReader.h"
#include "propertylist/Reader.h"

namespace skelvane::system {

std::optional<std::string> bundleIdentifierAt(const std::filesystem::path& bundle) {
    // The bundle's dictionary; a few KiB in any real bundle.
    constexpr std::size_t maximumInfoBytes = 4 * 1024 * 1024;
    const auto bytes = readFile(bundle / "Contents" / "Info.plist", maximumInfoBytes);
    if (!bytes) {
        return std::nullopt;
    }
    const auto dictionary = propertylist::readDictionary(*bytes);
    if (!dictionary) {
        return std::nullopt;
    }
    const std::string* identifier = dictionary->string("CFBundleIdentifier");
    if (identifier == nullptr || identifier->empty()) {
        return std::nullopt;
    }
    return *identifier;
}

}  // namespace skelvane::system
