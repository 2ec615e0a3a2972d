#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/Announcements.h"
#include "system/InputSources.h"
#include "system/LoginItemService.h"
#include "system/MenuBar.h"
#include "system/Pasteboard.h"
#include "system/Preferences.h"
#include "system/Sandbox.h"
#include "system/SessionCore.h"
#include "system/SessionFolders.h"
#include "system/SkelvaneProcess.h"
#include "system/StandardOutput.h"
#include "system/UrlHandlers.h"
#include "system/Volumes.h"
#include "system/WindowServer.h"
#include "system/apps/Finder.h"

namespace skelvane::system {

inline constexpr std::string_view finderBundleIdentifier = "com.apple.finder";
inline constexpr std::string_view settingsBundleIdentifier = "com.apple.systempreferences";

// A simulated macOS login session: its clock and main-thread work, the hardware event stream and
// taps, the running applications and the trust store (SessionCore), and the stand-in
// applications. One session
// exists in a process at a time; the platform's simulated implementations reach its services
// through system/Services.h, never through this class.
class Session : public SessionCore {
  public:
    // A session in `folders`, which it owns from now on.
    explicit Session(SessionFolders folders);
    // A session in fresh folders, for tests and tools that cannot go on without one: when the
    // folders cannot be made it prints the reason and ends the process with status 2. Anything
    // that must report the failure and go on makes the folders itself first.
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session of this process; asking with none aborts. Inline: the platform asks on every
    // key event.
    static Session& current() {
        if (installed_ == nullptr) [[unlikely]] {
            noSession();
        }
        return *installed_;
    }
    static bool exists() { return installed_ != nullptr; }

    Sandbox sandbox;  // from the folders handed in
    Volumes volumes{sandbox};
    Pasteboard pasteboard;
    StandardOutput standardOutput{journal};
    Announcements announcements{mainThread, journal};
    LoginItemService loginItems{journal, &changes};
    InputSources inputSources{mainThread, journal};
    MenuBar menuBar{journal};
    WindowServer windowServer{journal};
    Preferences preferences;
    UrlHandlers urlHandlers{&changes};
    // Session-owned files that are not Finder's: a per-session copy of Skelvane's bundle.
    Sandbox scratch;
    SkelvaneProcess skelvane;

    Finder& finder() { return *finder_; }

    // Starts Skelvane's process with `entry` as its process entry and returns once it waits in its
    // main run loop. Skelvane joins the running applications without becoming frontmost, under
    // the identifier its bundle declares (see bundleIdentifierAt), as Launch Services registers
    // an application.
    void launchSkelvane(SkelvaneProcess::Entry entry);
    // Skelvane's own application becomes the active one, ahead of the frontmost.
    void activateSkelvane();
    bool skelvaneRunning() const { return skelvane.running(); }
    // Hands `url` (with its lower-case `scheme`) to its default handler, which is activated in
    // turn. Returns false when no application handles the scheme.
    // What the login-item service's request to show Login Items does: System Settings opens
    // that pane and is activated in a later piece of work.
    void openLoginItemsSettings();
    bool openUrl(const std::string& url, const std::string& scheme, const std::string& path,
                 const std::string& query);

    // The user opens Skelvane's menu-bar menu and keeps it open: until it closes, Skelvane's main
    // run loop runs in the event-tracking mode. Closing it, or Skelvane terminating, returns the
    // run loop to the default mode.
    // While it is open, Skelvane's menu takes the keyboard (after the taps): Escape closes it,
    // the up and down arrows move the highlight over its enabled items, and Return chooses the
    // highlighted one, as a click would; every other key does nothing.
    void openSkelvaneMenu();
    void closeSkelvaneMenu();
    bool skelvaneMenuOpen() const { return mainThread.runLoopMode() == RunLoopMode::eventTracking; }

    // Ends Skelvane's process: its taps, observers and queued work go with it at once; the process
    // itself finishes in a piece of main-thread work of its own, after the code that asked has
    // returned.
    void terminateSkelvane();

    void note(std::string_view stage, std::string_view text) const { journal.note(stage, text); }

  private:
    bool menuTakesKey(const KeyEvent& event);
    // The open menu as it was resolved when it opened, and the index of its highlighted entry.
    std::vector<MenuEntry> openMenu_;
    std::optional<std::size_t> highlighted_;

    [[noreturn]] static void noSession();
    static inline Session* installed_ = nullptr;

    Finder* finder_ = nullptr;
    bool terminating_ = false;
};

}  // namespace skelvane::system
