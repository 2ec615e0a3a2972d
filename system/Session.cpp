#include "system/Session.h"

#include <cstdio>
#include <cstdlib>

#include "system/BundleIdentity.h"

namespace skelvane::system {

namespace {

SessionFolders foldersOrStop() {
    auto folders = SessionFolders::make();
    if (!folders) {
        std::fprintf(stderr, "cannot start a simulated session: %s\n", folders.error().c_str());
        std::exit(2);
    }
    return std::move(folders).value();
}

}  // namespace

Session::Session() : Session(foldersOrStop()) {}

Session::Session(SessionFolders folders)
    : sandbox(std::move(folders.sandbox)), scratch(std::move(folders.scratch)) {
    if (installed_ != nullptr) {
        std::fputs("a second simulated session in one process\n", stderr);
        std::abort();
    }
    installed_ = this;
    auto finder = std::make_unique<Finder>(applications.nextPid(), sandbox, volumes, pasteboard,
                                           [this](std::string_view text) { note("finder", text); });
    finder_ = finder.get();
    finder_->setInputSources(&inputSources);
    applications.add(std::move(finder));
    applications.add(std::make_unique<SimApplication>(
        applications.nextPid(), std::string(settingsBundleIdentifier), "System Settings"));
    applications.setFrontmost(finder_);
    events.setKeyboardGrab([this](const KeyEvent& event) { return menuTakesKey(event); });
}

Session::~Session() {
    if (skelvane.running()) {
        skelvane.end();
    }
    installed_ = nullptr;
}

void Session::noSession() {
    std::fputs("the platform was used with no simulated session\n", stderr);
    std::abort();
}

void Session::launchSkelvane(SkelvaneProcess::Entry entry) {
    const int pid = applications.nextPid();
    skelvane.setPid(pid);
    auto identifier = bundleIdentifierAt(preferences.bundlePath);
    note("process", identifier ? "Skelvane starts as " + *identifier
                               : std::string("Skelvane starts without a bundle identifier"));
    applications.add(std::make_unique<SimApplication>(pid, std::move(identifier), "Skelvane"));
    applications.startKnownFrontmost();
    changes.raise(ChangeFeed::skelvane | ChangeFeed::statusItem | ChangeFeed::windows);
    skelvane.launch(std::move(entry));
    if (!skelvane.running()) {
        applications.endKnownFrontmost();
        applications.remove(pid);
        note("process", "Skelvane's entry returned at once");
    }
}

void Session::activateSkelvane() {
    if (auto* self = applications.findByPid(skelvane.pid())) {
        note("appkit", "Skelvane activates itself");
        applications.activate(self);
    }
}

bool Session::openUrl(const std::string& url, const std::string& scheme, const std::string& path,
                      const std::string& query) {
    const std::string handler(UrlHandlers::handlerFor(scheme));
    urlHandlers.record(url, handler);
    if (handler.empty()) {
        note("workspace", "no application opens " + url);
        return false;
    }
    SimApplication* target = &applications.ensureRunning(handler);
    if (handler == settingsBundleIdentifier) {
        urlHandlers.settingsPane = path + (query.empty() ? "" : "?" + query);
        note("workspace", "System Settings opens the pane " + urlHandlers.settingsPane);
    } else {
        note("workspace", target->name() + " opens " + url);
    }
    mainThread.enqueue(WorkItem{WorkKind::activation, Owner::system,
                                "activate " + target->name() + " for the URL",
                                [this, target] { applications.activate(target); }});
    return true;
}

void Session::openLoginItemsSettings() {
    SimApplication* settings = &applications.ensureRunning(settingsBundleIdentifier);
    urlHandlers.settingsPane = "Login Items";
    note("login items", "System Settings opens at Login Items");
    mainThread.enqueue(WorkItem{WorkKind::activation, Owner::system,
                                "activate System Settings for Login Items",
                                [this, settings] { applications.activate(settings); }});
}

void Session::openSkelvaneMenu() {
    if (skelvaneMenuOpen()) {
        return;
    }
    note("menu", "Skelvane's menu stays open: its main run loop runs in the event-tracking mode");
    openMenu_ =
        menuBar.skelvaneItem() ? menuBar.skelvaneItem()->openMenu() : std::vector<MenuEntry>{};
    highlighted_.reset();
    mainThread.setRunLoopMode(RunLoopMode::eventTracking);
    events.runLoopModeChanged();
}

bool Session::menuTakesKey(const KeyEvent& event) {
    if (!skelvaneMenuOpen()) {
        return false;
    }
    note("menu", "Skelvane's menu takes " + describeEvent(event));
    if (event.type != KeyEventType::keyDown) {
        return true;
    }
    constexpr KeyCode escape = 53, returnKey = 36, enter = 76, down = 125, up = 126;
    if (event.keyCode == escape) {
        closeSkelvaneMenu();
    } else if (event.keyCode == down || event.keyCode == up) {
        // The highlight moves to the next enabled item that way and stays on the last one.
        std::vector<std::size_t> selectable;
        for (std::size_t index = 0; index < openMenu_.size(); ++index) {
            if (!openMenu_[index].separator && openMenu_[index].enabled) {
                selectable.push_back(index);
            }
        }
        if (!selectable.empty()) {
            const bool forward = event.keyCode == down;
            std::size_t at = forward ? 0 : selectable.size() - 1;
            for (std::size_t k = 0; highlighted_ && k < selectable.size(); ++k) {
                if (selectable[k] == *highlighted_) {
                    at = forward ? std::min(k + 1, selectable.size() - 1) : (k == 0 ? 0 : k - 1);
                }
            }
            highlighted_ = selectable[at];
        }
    } else if ((event.keyCode == returnKey || event.keyCode == enter) && highlighted_) {
        const MenuEntry chosen = openMenu_[*highlighted_];
        closeSkelvaneMenu();
        note("menu", "Return chooses \"" + chosen.title + "\"");
        mainThread.enqueue(WorkItem{WorkKind::userAction, Owner::skelvane,
                                    "the menu item chosen with Return runs its action",
                                    [this, identity = chosen.identity] {
                                        if (const auto& item = menuBar.skelvaneItem()) {
                                            item->choose(identity);
                                        }
                                    }});
    }
    return true;
}

void Session::closeSkelvaneMenu() {
    if (!skelvaneMenuOpen()) {
        return;
    }
    note("menu", "Skelvane's menu closes: its main run loop runs in the default mode");
    mainThread.setRunLoopMode(RunLoopMode::defaultMode);
    events.runLoopModeChanged();
}

void Session::terminateSkelvane() {
    if (!skelvane.running() || terminating_) {
        return;
    }
    terminating_ = true;
    note("process", "Skelvane terminates");
    closeSkelvaneMenu();
    events.removeAllTaps();
    applications.removeActivationObservers();
    inputSources.removeObservers();
    applications.endKnownFrontmost();
    menuBar.removeSkelvaneItem();
    windowServer.closeAll();
    changes.raise(ChangeFeed::statusItem | ChangeFeed::menu | ChangeFeed::windows);
    mainThread.dropOwnedBy(Owner::skelvane);
    mainThread.enqueue(WorkItem{WorkKind::block, Owner::system, "Skelvane's process ends", [this] {
                                    skelvane.end();
                                    applications.remove(skelvane.pid());
                                    changes.raise(ChangeFeed::skelvane);
                                }});
}

}  // namespace skelvane::system
