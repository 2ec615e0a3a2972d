#pragma once

#include <string>
#include <string_view>

#include "platform/ui/View.h"

namespace skelvane {

// The About window's content: icon, name, version and build, description, links, copyright.
// It holds nothing; everything is read anew each time it is built.
struct AboutView {
    static constexpr const char* typeName = "AboutView";

    static constexpr const char* websiteTarget = "https://skelvane.app";
    static constexpr const char* supportTarget = "mailto:support@skelvane.app";
    static constexpr const char* description =
        "The missing Skelvane for macOS Finder. Made with care by the Skelvane developers for "
        "everyone who moves files.";
    static constexpr const char* copyright = "© 2026 Skelvane developers. All rights reserved.";

    platform::ui::View body() const;

    // "1.0 (1)": the bundle's version and build, each falling back on its own when it is missing
    // or is not a string.
    static std::string appVersion();

    // Opens `link` with the system's default handler; a string that is not a URL opens nothing.
    static void openLink(std::string_view link);
};

}  // namespace skelvane
