#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "system/ChangeFeed.h"

namespace skelvane::system {

// Every URL handed to the workspace, and where each went. Nothing is ever run through a shell:
// a URL only selects which stand-in application is activated.
class UrlHandlers {
  public:
    explicit UrlHandlers(ChangeFeed* changes = nullptr) : changes_(changes) {}

    struct Opened {
        std::string url;
        std::string handler;  // the bundle identifier of the application it went to, or empty
    };

    // The bundle identifier of the default handler for `scheme` (lower case), or empty.
    static std::string_view handlerFor(std::string_view scheme);

    void record(std::string url, std::string handler) {
        opened_.push_back(Opened{std::move(url), std::move(handler)});
        if (changes_ != nullptr) {
            changes_->raise(ChangeFeed::urlOpened);
        }
    }
    const std::vector<Opened>& opened() const { return opened_; }
    std::vector<Opened> takeUnchecked() {
        std::vector<Opened> fresh(opened_.begin() + static_cast<std::ptrdiff_t>(checked_),
                                  opened_.end());
        checked_ = opened_.size();
        return fresh;
    }

    // The System Settings pane last opened by a deep link, if any.
    std::string settingsPane;

  private:
    ChangeFeed* changes_;
    std::vector<Opened> opened_;
    std::size_t checked_ = 0;
};

inline constexpr std::string_view browserBundleIdentifier = "com.apple.Safari";
inline constexpr std::string_view mailBundleIdentifier = "com.apple.mail";

inline std::string_view UrlHandlers::handlerFor(std::string_view scheme) {
    if (scheme == "x-apple.systempreferences") {
        return "com.apple.systempreferences";
    }
    if (scheme == "https" || scheme == "http") {
        return browserBundleIdentifier;
    }
    if (scheme == "mailto") {
        return mailBundleIdentifier;
    }
    return {};
}

}  // namespace skelvane::system
