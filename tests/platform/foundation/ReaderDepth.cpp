#include "tests/platform/foundation/ReaderDepth.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <plist/plist.h>

namespace platform::foundation {

std::optional<int> readerDepth(std::string_view bytes) {
    const std::string copy(bytes);
    plist_t raw = nullptr;
    plist_from_memory(copy.c_str(), static_cast<std::uint32_t>(copy.size()), &raw);
    if (raw == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<void, void (*)(plist_t)> root(raw, plist_free);
    int deepest = 0;
    std::vector<std::pair<plist_t, int>> pending{{raw, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        if (plist_get_node_type(node) == PLIST_ARRAY) {
            for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index) {
                pending.emplace_back(plist_array_get_item(node, index), depth + 1);
            }
        } else if (plist_get_node_type(node) == PLIST_DICT) {
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            for (;;) {
                // Keys are not asked for: libplist asserts on a key that is not a string.
                plist_t item = nullptr;
                plist_dict_next_item(node, iterator, nullptr, &item);
                if (item == nullptr) {
                    break;
                }
                pending.emplace_back(item, depth + 1);
            }
            std::free(iterator);
        }
    }
    return deepest;
}

}  // namespace platform::foundation
