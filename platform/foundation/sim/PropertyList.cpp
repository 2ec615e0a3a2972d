#include "platform/foundation/PropertyList.h"

#include <utility>

#include "propertylist/Reader.h"

namespace platform::foundation {

skelvane::Result<InfoDictionary> InfoDictionary::parse(std::span<const std::byte> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto root = skelvane::propertylist::readDictionary(text, {.maximumDepth = maximumDepth});
    if (!root) {
        return skelvane::err(std::move(root).error());
    }
    return InfoDictionary(std::move(root).value());
}

}  // namespace platform::foundation
