#include "simulator/Snapshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

#include "common/Descriptor.h"
#include "platform/ui/Toolkit.h"
#include "render/Menu.h"
#include "render/MenuBar.h"
#include "render/Png.h"
#include "render/Toolkit.h"
#include "render/WindowChrome.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/NewFile.h"
#include "simulator/Terminal.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/ScenarioParser.h"

namespace skelvane::simulator {

Result<QImage> renderSnapshot(system::Session& session, scenario::SnapshotTarget target,
                              const std::string& windowIdentifier, double pixelsPerPoint) {
    if (auto started = render::ensureToolkit(session.scratch.root()); !started) {
        return err(started.error());
    }
    // The window server and the menu bar say what is on screen; the pixels are drawn from what
    // Skelvane's toolkit presents there.
    const platform::ui::Toolkit* toolkit = platform::ui::Toolkit::current();
    switch (target) {
        case scenario::SnapshotTarget::window: {
            const system::WindowRecord* window =
                session.windowServer.findByIdentifier(windowIdentifier);
            const platform::ui::WindowPresentation* shown =
                window != nullptr && toolkit != nullptr ? toolkit->presented(window->instance)
                                                        : nullptr;
            if (shown == nullptr) {
                return err("expected window " + windowIdentifier + " open, got none");
            }
            return render::renderWindow(*shown, pixelsPerPoint);
        }
        case scenario::SnapshotTarget::menu:
        case scenario::SnapshotTarget::menubar: {
            const auto& item = session.menuBar.skelvaneItem();
            if (!item) {
                return err("expected Skelvane's menu-bar item, got none");
            }
            if (target == scenario::SnapshotTarget::menubar) {
                return render::renderMenuBar({item->title, item->symbol}, false, pixelsPerPoint);
            }
            std::vector<platform::ui::MenuItem> menu;
            for (auto& entry : item->openMenu()) {
                menu.push_back({std::move(entry.identity), entry.separator, std::move(entry.title),
                                std::move(entry.symbol), entry.enabled});
            }
            return render::renderMenu(menu, std::nullopt, pixelsPerPoint);
        }
    }
    return err("nothing to render");
}

Result<void> takeSnapshot(system::Session& session, const scenario::Snapshot& shot) {
    auto image = renderSnapshot(session, shot.target, shot.window);
    if (!image) {
        return err(std::move(image).error());
    }
    const std::string png = render::encodePng(*image);
    if (png.empty()) {
        return err("cannot encode the snapshot as PNG");
    }
    if (auto written = writeNewFile(shot.file, png); !written) {
        return err("snapshot file " + scenario::quoteForMessage(shot.file) + " " + written.error());
    }
    return {};
}

namespace {

struct Picture {
    std::string_view file;
    std::string_view scenario;  // brings the session to the state shown
    scenario::SnapshotTarget target;
    std::string_view window;
};

constexpr Picture pictures[] = {
    {"menubar-idle.png", "launch\nexpect icon \"scissors\"\n", scenario::SnapshotTarget::menubar,
     ""},
    {"menubar-cut-pending.png",
     "trust on\nlaunch\nkey cmd+x\nexpect icon \"scissors.circle.fill\"\n",
     scenario::SnapshotTarget::menubar, ""},
    {"menu-permissions-missing.png", "launch\nexpect permissions missing\n",
     scenario::SnapshotTarget::menu, ""},
    {"menu-ready.png", "trust on\nlaunch\nexpect permissions granted\n",
     scenario::SnapshotTarget::menu, ""},
    {"menu-launch-at-login.png",
     "trust on\nloginitem status enabled\nlaunch\nexpect launch-at-login on\n",
     scenario::SnapshotTarget::menu, ""},
    {"permissions-window.png",
     "launch\nmenu choose \"Fix Permissions...\"\nexpect window permissions-window open\n",
     scenario::SnapshotTarget::window, "permissions-window"},
    {"permissions-window-confirmed.png",
     "launch\nmenu choose \"Fix Permissions...\"\ntrust on\nactivate finder\n"
     "expect window permissions-window shows \"You're all set!\"\n",
     scenario::SnapshotTarget::window, "permissions-window"},
    {"about-window.png",
     "launch\nmenu choose \"About Skelvane\"\nexpect window about-window open\n",
     scenario::SnapshotTarget::window, "about-window"},
    {"menu-german.png", "language de\nlaunch\n", scenario::SnapshotTarget::menu, ""},
};

}  // namespace

int writeGallery(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder named is the one written to, whatever is later put at its name.
    const Descriptor into(error ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (into.get() < 0) {
        printLine(folder + ": cannot create the folder: " +
                  (error ? error.message() : std::string(std::strerror(errno))));
        return 2;
    }
    int status = 0;
    for (const Picture& picture : pictures) {
        const std::string file = (std::filesystem::path(folder) / picture.file).string();
        auto parsed = scenario::parseScenario(picture.scenario);
        if (!parsed) {
            const auto& problem = parsed.error();
            printLine(file + ": scenario line " + std::to_string(problem.line) + ": " +
                      problem.message);
            status = 1;
            continue;
        }
        const auto& steps = *parsed;
        // The gallery's own pictures, in the folder it was given: each replaces the one before.
        ChildResult child = runInFreshSession([&](system::Session& session, std::string& report) {
            Interpreter interpreter(session, InterpreterOptions{});
            if (auto outcome = interpreter.run(steps); !outcome) {
                report = "scenario line " + std::to_string(outcome.error().line) + ": " +
                         outcome.error().message;
                return 1;
            }
            auto image = renderSnapshot(session, picture.target, std::string(picture.window));
            if (!image) {
                report = image.error();
                return 1;
            }
            const std::string png = render::encodePng(*image);
            if (png.empty()) {
                report = "cannot be encoded as a PNG";
                return 1;
            }
            if (auto saved = replaceFileIn(into.get(), picture.file, png); !saved) {
                report = saved.error();
                return 1;
            }
            return 0;
        });
        if (!child.reported) {
            printLine(file + ": " + child.problem);
            status = 1;
        } else if (child.status != 0) {
            printLine(file + ": " + child.report);
            status = 1;
        } else {
            printLine("wrote " + file);
        }
    }
    return status;
}

}  // namespace skelvane::simulator
