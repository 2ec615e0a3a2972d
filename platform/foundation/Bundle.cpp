#include "platform/foundation/Bundle.h"

#include <algorithm>
#include <map>
#include <vector>

#include "common/FileReader.h"
#include "common/RelativePath.h"
#include "platform/foundation/Catalog.h"
#include "platform/foundation/LanguageMatch.h"
#include "platform/foundation/Locale.h"

namespace platform::foundation {

namespace fs = std::filesystem;

namespace {

// A bundle's own files are small; these bounds leave room for any real one and keep a file that
// is not one (a device, a FIFO, something huge) from stalling or exhausting the process.
constexpr std::size_t maximumInfoBytes = 4 * 1024 * 1024;
constexpr std::size_t maximumCatalogBytes = 16 * 1024 * 1024;

std::optional<std::vector<std::byte>> readBytes(const fs::path& path, std::size_t limit) {
    const auto text = skelvane::readFile(path, limit);
    if (!text) {
        return std::nullopt;
    }
    const auto* first = reinterpret_cast<const std::byte*>(text->data());
    return std::vector<std::byte>(first, first + text->size());
}

// The catalogs of this process, loaded once per language as a real bundle caches its tables.
const Catalog* catalogFor(const fs::path& resources, const std::string& language) {
    static std::map<std::string, std::optional<Catalog>> loaded;
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        std::optional<Catalog> catalog;
        if (auto bytes = readBytes(resources / (language + ".mo"), maximumCatalogBytes)) {
            if (auto parsed = Catalog::parse(*bytes)) {
                catalog = std::move(parsed).value();
            }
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

std::optional<fs::path> Bundle::pathForResource(std::string_view name,
                                                std::string_view extension) const {
    const std::string file = std::string(name) + std::string(extension);
    if (!skelvane::checkRelativePath(file)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path resources = fs::canonical(resourcePath(), error);
    if (error) {
        return std::nullopt;
    }
    const fs::path candidate = resourcePath() / file;
    if (!fs::is_regular_file(candidate, error)) {
        return std::nullopt;
    }
    // A link inside the resources may still lead out of them.
    const fs::path target = fs::canonical(candidate, error);
    if (error) {
        return std::nullopt;
    }
    const auto [resourcesEnd, targetAt] =
        std::mismatch(resources.begin(), resources.end(), target.begin(), target.end());
    if (resourcesEnd != resources.end()) {
        return std::nullopt;
    }
    return candidate;
}

std::optional<InfoDictionary> Bundle::infoDictionary() const {
    auto bytes = readBytes(bundlePath() / "Contents" / "Info.plist", maximumInfoBytes);
    if (!bytes) {
        return std::nullopt;
    }
    auto parsed = InfoDictionary::parse(*bytes);
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(parsed).value();
}

std::string Bundle::localizedString(std::string_view key) const {
    // The most specific localization the bundle has wins as a whole: a regional table without
    // the key shows the English key, not the base language's text. English is the key itself.
    struct Choice {
        bool made = false;
        std::string bundle;
        std::string language;
        const Catalog* table = nullptr;
    };
    static Choice choice;
    const fs::path& bundle = bundlePath();
    std::string language = preferredLanguage();
    if (!choice.made || choice.bundle != bundle.native() || choice.language != language) {
        const fs::path resources = resourcePath();
        const Catalog* table = nullptr;
        for (const std::string& localization : localizationSearchOrder(language)) {
            if ((table = catalogFor(resources, localization)) != nullptr) {
                break;
            }
        }
        choice = Choice{true, bundle.native(), std::move(language), table};
    }
    if (choice.table != nullptr) {
        if (const std::string* translation = choice.table->lookup(key)) {
            return *translation;
        }
    }
    return std::string(key);
}

}  // namespace platform::foundation
