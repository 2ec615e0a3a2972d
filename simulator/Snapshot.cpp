#include "simulator/Snapshot.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <variant>

#include "platform/ui/Toolkit.h"
#include "render/Render.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/scenario/ScenarioParser.h"

namespace skelvane::simulator {

Result<void> takeSnapshot(system::Session& session, const scenario::Snapshot& shot) {
    if (auto problem = render::ensureToolkit()) {
        return err(*problem);
    }
    // The window server and the menu bar say what is on screen; the pixels are drawn from what
    // Skelvane's toolkit presents there.
    const platform::ui::Toolkit* toolkit = platform::ui::Toolkit::current();
    QImage image;
    switch (shot.target) {
        case scenario::SnapshotTarget::window: {
            const system::WindowRecord* window = session.windowServer.findByIdentifier(shot.window);
            const platform::ui::WindowPresentation* shown =
                window != nullptr && toolkit != nullptr ? toolkit->presented(window->instance)
                                                        : nullptr;
            if (shown == nullptr) {
                return err("expected window " + shot.window + " open, got none");
            }
            image = render::renderWindow(*shown);
            break;
        }
        case scenario::SnapshotTarget::menu:
        case scenario::SnapshotTarget::menubar: {
            const auto& item = session.menuBar.skelvaneItem();
            if (!item) {
                return err("expected Skelvane's menu-bar item, got none");
            }
            if (shot.target == scenario::SnapshotTarget::menubar) {
                image = render::renderMenuBar({item->title, item->symbol});
                break;
            }
            std::vector<platform::ui::MenuItem> menu;
            for (auto& entry : item->openMenu()) {
                menu.push_back({std::move(entry.identity), entry.separator, std::move(entry.title),
                                std::move(entry.symbol), entry.enabled});
            }
            image = render::renderMenu(menu);
            break;
        }
    }
    if (auto problem = render::savePng(image, shot.file)) {
        return err(*problem);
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
    if (error) {
        std::printf("%s: cannot create the folder: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    int status = 0;
    for (const Picture& picture : pictures) {
        const std::string file = (std::filesystem::path(folder) / picture.file).string();
        auto parsed = scenario::parseScenario(picture.scenario);
        if (!parsed) {
            const auto& problem = parsed.error();
            std::printf("%s: scenario line %d: %s\n", file.c_str(), problem.line,
                        problem.message.c_str());
            status = 1;
            continue;
        }
        const auto& steps = *parsed;
        ChildResult child = runInFreshProcess([&](std::string& report) {
            system::Session session;
            Interpreter interpreter(session, InterpreterOptions{});
            if (auto failure = interpreter.run(steps)) {
                report = "scenario line " + std::to_string(failure->line) + ": " + failure->message;
                return 1;
            }
            scenario::Snapshot shot{picture.target, std::string(picture.window), file};
            if (auto taken = takeSnapshot(session, shot); !taken) {
                report = taken.error();
                return 1;
            }
            return 0;
        });
        if (!child.reported) {
            std::printf("%s: %s\n", file.c_str(), child.problem.c_str());
            status = 1;
        } else if (child.status != 0) {
            std::printf("%s: %s\n", file.c_str(), child.report.c_str());
            status = 1;
        } else {
            std::printf("wrote %s\n", file.c_str());
        }
    }
    return status;
}

}  // namespace skelvane::simulator
