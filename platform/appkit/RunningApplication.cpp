#include "platform/appkit/RunningApplication.h"

#include <mutex>
#include <set>
#include <string>

namespace platform::appkit {

namespace {

// A set's elements never move, so a view of one stays valid while the set lives, and it lives as
// long as the process.
std::string_view keep(std::string_view identifier) {
    static std::mutex guard;
    static auto* const kept = new std::set<std::string, std::less<>>;
    const std::lock_guard lock(guard);
    auto found = kept->find(identifier);
    if (found == kept->end()) {
        found = kept->emplace(identifier).first;
    }
    return *found;
}

}  // namespace

RunningApplication::RunningApplication(int processIdentifier,
                                       std::optional<std::string_view> bundleIdentifier)
    : processIdentifier_(processIdentifier),
      bundleIdentifier_(bundleIdentifier ? std::optional(keep(*bundleIdentifier)) : std::nullopt) {}

}  // namespace platform::appkit
