#include "render/Toolkit.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>
#include <optional>
#include <string>

namespace skelvane::render {

namespace {

constexpr const char* fontFolder = "/usr/share/fonts/opentype/inter/";
constexpr const char* symbolFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

}  // namespace

void useRuntimeFolder(const std::filesystem::path& runtimeFolder) {
    // Qt wants a private runtime folder and warns on every start without one.
    if (!runtimeFolder.empty() && std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 0);
    }
}

Result<void> ensureToolkit(const std::filesystem::path& runtimeFolder) {
    if (QGuiApplication::instance() == nullptr) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        }
        useRuntimeFolder(runtimeFolder);
        static int argc = 1;
        static char name[] = "skelvane-render";
        static char* argv[] = {name, nullptr};
        // Kept for the life of the process: destroyed among the exit handlers, after Qt's own
        // thread storage is gone, it would crash.
        new QGuiApplication(argc, argv);  // NOLINT(cppcoreguidelines-owning-memory)
    }
    static const std::optional<std::string> problem = []() -> std::optional<std::string> {
        for (const char* face :
             {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"}) {
            std::string path = fontFolder;
            path += face;
            if (QFontDatabase::addApplicationFont(QString::fromStdString(path)) < 0) {
                return "cannot load the font " + path;
            }
        }
        if (QFontDatabase::addApplicationFont(symbolFont) < 0) {
            return std::string("cannot load the font ") + symbolFont;
        }
        return std::nullopt;
    }();
    if (problem) {
        return err(*problem);
    }
    return {};
}

}  // namespace skelvane::render
