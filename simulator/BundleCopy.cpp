#include "simulator/BundleCopy.h"

#include <fstream>
#include <memory>
#include <system_error>

#include <plist/plist.h>

#include "common/FileReader.h"

namespace skelvane::simulator {

namespace fs = std::filesystem;

namespace {
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;
}  // namespace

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

    PlistPtr dictionary;
    {
        // The built bundle's dictionary, far below this bound.
        constexpr std::size_t maximumInfoBytes = 1024 * 1024;
        const auto bytes = readFile(source / "Contents" / "Info.plist", maximumInfoBytes);
        if (!bytes) {
            return err("Skelvane's built Info.plist cannot be read: " + bytes.error());
        }
        plist_t parsed = nullptr;
        plist_from_memory(bytes->data(), static_cast<uint32_t>(bytes->size()), &parsed);
        dictionary.reset(parsed);
        if (!dictionary || plist_get_node_type(dictionary.get()) != PLIST_DICT) {
            return err("Skelvane's built Info.plist is not a dictionary");
        }
    }
    for (const auto& change : changes) {
        if (change.removeDictionary) {
            dictionary.reset();
            continue;
        }
        if (!dictionary) {
            dictionary.reset(plist_new_dict());
        }
        const auto& key = change.key;
        switch (key.kind) {
            case scenario::BundleValueKind::string:
                plist_dict_set_item(dictionary.get(), key.key.c_str(),
                                    plist_new_string(key.string.c_str()));
                break;
            case scenario::BundleValueKind::number:
                plist_dict_set_item(dictionary.get(), key.key.c_str(),
                                    plist_new_uint(static_cast<uint64_t>(key.number)));
                break;
            case scenario::BundleValueKind::absent:
                plist_dict_remove_item(dictionary.get(), key.key.c_str());
                break;
        }
    }
    if (!dictionary) {
        fs::remove(infoPath, error);
        return {};
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(dictionary.get(), &xml, &length);
    if (xml == nullptr) {
        return err("cannot write the changed Info.plist");
    }
    std::ofstream out(infoPath, std::ios::binary | std::ios::trunc);
    out.write(xml, static_cast<std::streamsize>(length));
    plist_to_xml_free(xml);
    if (!out) {
        return err("cannot write the changed Info.plist");
    }
    return {};
}

}  // namespace skelvane::simulator
