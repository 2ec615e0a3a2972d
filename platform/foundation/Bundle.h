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

    // Valid until the bundle moves; copy it to keep it.
    const std::filesystem::path& bundlePath() const;
    std::filesystem::path resourcePath() const;

    // The regular file `name` followed by `extension` (empty, or with its dot: ".png") in the
    // bundle's resources, or none. The name is relative to Contents/Resources and cannot reach
    // outside it: an absolute name, a ".." or empty component, a NUL, or a symbolic link that
    // leads out finds nothing.
    std::optional<std::filesystem::path> pathForResource(std::string_view name,
                                                         std::string_view extension) const;

    // Read from Contents/Info.plist each time; none when the file is missing or is not a
    // property list with a dictionary at the top.
    std::optional<InfoDictionary> infoDictionary() const;

    // The translation of `key` into the user's preferred language from the bundle's default
    // string table, or `key` itself when there is none. The table is chosen again only when the
    // bundle's path or the preferred language has changed since the last call. Main thread only.
    std::string localizedString(std::string_view key) const;

  private:
    Bundle() = default;
};

}  // namespace platform::foundation
