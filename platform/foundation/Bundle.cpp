#include "platform/foundation/Bundle.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/foundation/Catalog.h"
#include "platform/foundation/LanguageMatch.h"
#include "platform/foundation/Locale.h"

namespace platform::foundation {

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<std::byte>> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        bytes[i] = static_cast<std::byte>(chars[i]);
    }
    return bytes;
}

// The catalogs of this process, loaded once per language as a real bundle caches its tables.
const Catalog* catalogFor(const fs::path& resources, const std::string& language) {
    static std::map<std::string, std::optional<Catalog>> loaded;
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        std::optional<Catalog> catalog;
        if (auto bytes = readBytes(resources / (language + ".mo"))) {
            catalog = Catalog::parse(*bytes);
        }
        found = loaded.emplace(language, std::move(catalog)).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace

Bundle& Bundle::main() {
    static Bundle bundle;
    return bundle;
}

fs::path Bundle::resourcePath() const {
    return bundlePath() / "Contents" / "Resources";
}

std::optional<InfoDictionary> Bundle::infoDictionary() const {
    auto bytes = readBytes(bundlePath() / "Contents" / "Info.plist");
    if (!bytes) {
        return std::nullopt;
    }
    return InfoDictionary::parse(*bytes);
}

std::string Bundle::localizedString(std::string_view key) const {
    // The most specific localization the bundle has wins as a whole: a regional table without
    // the key shows the English key, not the base language's text. English is the key itself.
    const std::string language = preferredLanguage();
    for (const std::string& localization : localizationSearchOrder(language)) {
        if (const Catalog* catalog = catalogFor(resourcePath(), localization)) {
            if (const std::string* translation = catalog->lookup(key)) {
                return *translation;
            }
            break;
        }
    }
    return std::string(key);
}

}  // namespace platform::foundation
