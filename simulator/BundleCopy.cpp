#include "simulator/BundleCopy.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "common/FileReader.h"
#include "propertylist/Reader.h"
#include "propertylist/XmlWriter.h"

namespace skelvane::simulator {

namespace fs = std::filesystem;

Result<void> writeBundleCopy(const fs::path& source, const fs::path& destination,
                             const std::vector<InfoChange>& changes) {
    std::error_code error;
    fs::remove_all(destination, error);
    fs::create_directories(destination, error);
    fs::copy(source, destination, fs::copy_options::recursive, error);
    if (error) {
        return err("cannot copy Skelvane's bundle: " + error.message());
    }
    const fs::path infoPath = destination / "Contents" / "Info.plist";

    std::optional<propertylist::Dictionary> dictionary;
    {
        // The built bundle's dictionary, far below this bound.
        constexpr std::size_t maximumInfoBytes = 1024 * 1024;
        const auto bytes = readFile(source / "Contents" / "Info.plist", maximumInfoBytes);
        if (!bytes) {
            return err("Skelvane's built Info.plist cannot be read: " + bytes.error());
        }
        auto read = propertylist::readDictionary(*bytes);
        if (!read) {
            return err("Skelvane's built Info.plist is not a dictionary");
        }
        dictionary = std::move(read).value();
    }
    for (const auto& change : changes) {
        if (change.removeDictionary) {
            dictionary.reset();
            continue;
        }
        if (!dictionary) {
            dictionary.emplace();
        }
        const auto& key = change.key;
        switch (key.kind) {
            case scenario::BundleValueKind::string:
                dictionary->set(key.key, propertylist::Value(key.string));
                break;
            case scenario::BundleValueKind::number:
                dictionary->set(key.key, propertylist::Value(std::int64_t{key.number}));
                break;
            case scenario::BundleValueKind::absent:
                dictionary->remove(key.key);
                break;
        }
    }
    if (!dictionary) {
        fs::remove(infoPath, error);
        return {};
    }
    const auto xml = propertylist::writeXml(*dictionary);
    if (!xml) {
        return err("cannot write the changed Info.plist: " + xml.error());
    }
    std::ofstream out(infoPath, std::ios::binary | std::ios::trunc);
    out.write(xml->data(), static_cast<std::streamsize>(xml->size()));
    if (!out) {
        return err("cannot write the changed Info.plist");
    }
    return {};
}

}  // namespace skelvane::simulator
