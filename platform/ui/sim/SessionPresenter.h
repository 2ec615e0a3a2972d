#pragma once

#include <string>
#include <vector>

#include "platform/ui/Presenter.h"
#include "system/MenuBar.h"
#include "system/WindowServer.h"

namespace platform::ui::sim {

// Presents the toolkit in the simulated session: the status item in its menu bar, the windows in
// its window server (as plain elements the session can read and click), the update as a piece of
// main-thread work. Menu choices, clicks and closes come back from the session by identity.
class SessionPresenter final : public Presenter,
                               private skelvane::system::StatusItemOwner,
                               private skelvane::system::WindowOwner {
  public:
    SessionPresenter() = default;
    ~SessionPresenter() override;
    SessionPresenter(const SessionPresenter&) = delete;
    SessionPresenter& operator=(const SessionPresenter&) = delete;

    void attach(PresenterDelegate& delegate) override { delegate_ = &delegate; }
    void scheduleUpdate() override;
    void showStatusItem(const StatusItemAppearance& item) override;
    void menuChanged() override {}  // the menu bar asks for the menu as it opens
    WindowId openWindow(const WindowPresentation& window) override;
    void updateWindow(WindowId window, const WindowPresentation& presentation) override;
    void focusWindow(WindowId window) override;
    void closeWindow(WindowId window) override;
    void log(std::string_view message) override;

  private:
    std::vector<skelvane::system::MenuEntry> menuOpens() override;
    void entryChosen(const std::string& identity) override;
    void clicked(long instance, const std::string& element) override;
    void closedByUser(long instance) override;

    PresenterDelegate* delegate_ = nullptr;  // attached before the session can call back
};

}  // namespace platform::ui::sim
