#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/PropertyList.h"

namespace platform::foundation {

// The application's main bundle.
class Bundle {
  public:
    static Bundle& main();

    std::filesystem::path bundlePath() const;
    std::filesystem::path resourcePath() const;

    // Read from Contents/Info.plist each time; none when the file is missing or is not a
    // property list with a dictionary at the top.
    std::optional<InfoDictionary> infoDictionary() const;

    // The translation of `key` into the user's preferred language from the bundle's default
    // string table, or `key` itself when there is none.
    std::string localizedString(std::string_view key) const;

  private:
    Bundle() = default;
};

}  // namespace platform::foundation
