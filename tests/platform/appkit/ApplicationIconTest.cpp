#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/appkit/Application.h"
#include "system/Session.h"

namespace platform::appkit {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string infoPlist(const std::optional<std::string>& iconFile) {
    std::string entries;
    if (iconFile) {
        entries = "<key>CFBundleIconFile</key><string>" + *iconFile + "</string>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>";
}

// The icon is looked up in Contents/Resources and nowhere else: whatever the name says, a file
// beside the resources, beside the bundle or anywhere on disk is never the icon.
TEST(ApplicationIcon, NameResolvesInsideTheResourcesOnly) {
    skelvane::system::Session session;
    const fs::path root = session.scratch.root();
    const fs::path bundle = root / "Skelvane.app";
    const fs::path resources = bundle / "Contents" / "Resources";
    write(root / "Outside.png", "outside the bundle");
    write(bundle / "Contents" / "Secret.png", "in the bundle, outside the resources");
    write(resources / "AppIcon.svg", "<svg/>");
    write(resources / "Extra.png", "png");
    write(resources / "icons" / "Deep.png", "png");
    fs::create_symlink(root / "Outside.png", resources / "Leak.png");
    session.preferences.bundlePath = bundle;

    struct Case {
        std::optional<std::string> iconFile;
        std::optional<fs::path> found;
    };
    const Case cases[] = {
        {std::nullopt, resources / "AppIcon.svg"},
        {"", resources / "AppIcon.svg"},
        {"AppIcon", resources / "AppIcon.svg"},
        {"Extra.png", resources / "Extra.png"},
        {"icons/Deep", resources / "icons" / "Deep.png"},
        {"Missing", std::nullopt},
        {"../Secret", std::nullopt},
        {"../../../Outside", std::nullopt},
        {(root / "Outside").string(), std::nullopt},
        {(resources / "AppIcon").string(), std::nullopt},
        {"icons/../AppIcon", std::nullopt},
        {"./AppIcon", std::nullopt},
        {"icons//Deep", std::nullopt},
        {"Leak", std::nullopt},
    };
    for (const Case& c : cases) {
        write(bundle / "Contents" / "Info.plist", infoPlist(c.iconFile));
        const auto icon = Application::shared().applicationIconImage();
        const std::optional<fs::path> got =
            icon ? std::optional<fs::path>(icon->file) : std::nullopt;
        EXPECT_EQ(got, c.found) << "CFBundleIconFile " << c.iconFile.value_or("absent");
    }
}

}  // namespace
}  // namespace platform::appkit
