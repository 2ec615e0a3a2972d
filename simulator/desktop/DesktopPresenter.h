#pragma once

#include <map>

#include "platform/ui/Presenter.h"
#include "platform/ui/sim/SessionPresenter.h"
#include "system/ChangeFeed.h"

namespace skelvane::desktop {

// The desktop's presenter of Skelvane's toolkit. Everything goes on to the session's own
// presenter, so that the menu bar, the window server and the trace are exactly what scenarios
// meet, and menu choices, clicks and closes come back through the session by identity. What the
// session keeps of a window is only what a user reads and clicks; to draw a window as the gallery
// does, this also keeps each window's presentation: its resolved views, modifiers and all.
//
// It tells the desktop what changed through the session's change feed: the status item, the menu
// and the windows.
//
// The toolkit calls it on the session's main thread, which is Skelvane's process thread while the
// app starts and the window's thread afterwards; the process hands over, so no lock is needed.
class DesktopPresenter final : public platform::ui::Presenter {
  public:
    explicit DesktopPresenter(system::ChangeFeed& changes) : changes_(changes) {}

    void attach(platform::ui::PresenterDelegate& delegate) override { session_.attach(delegate); }
    void scheduleUpdate() override { session_.scheduleUpdate(); }
    void showStatusItem(const platform::ui::StatusItemAppearance& item) override {
        session_.showStatusItem(item);
        changes_.raise(system::ChangeFeed::statusItem);
    }
    void menuChanged() override {
        session_.menuChanged();
        changes_.raise(system::ChangeFeed::menu);
    }
    platform::ui::WindowId openWindow(const platform::ui::WindowPresentation& window) override;
    void updateWindow(platform::ui::WindowId window,
                      const platform::ui::WindowPresentation& presentation) override;
    void focusWindow(platform::ui::WindowId window) override {
        session_.focusWindow(window);
        changes_.raise(system::ChangeFeed::windows);
    }
    void closeWindow(platform::ui::WindowId window) override;
    void log(std::string_view message) override { session_.log(message); }

    // How `window` was last presented; null for a window the toolkit has not shown.
    const platform::ui::WindowPresentation* presentation(platform::ui::WindowId window) const;
    // Forgets a window the user closed: the session has told the toolkit already.
    void forget(platform::ui::WindowId window) { presented_.erase(window); }

  private:
    system::ChangeFeed& changes_;
    platform::ui::sim::SessionPresenter session_;
    std::map<platform::ui::WindowId, platform::ui::WindowPresentation> presented_;
};

}  // namespace skelvane::desktop
