#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/Presenter.h"

namespace platform::ui::macos {

// Presents the toolkit with AppKit: the status item in the system status bar with a menu built
// from PresenterDelegate::menuOpening each time it opens, and one NSWindow per shown window whose
// views sit at the frames the layout computes (measured by AppKitTextMeasurer). Menu choices,
// button clicks and the user's closes go back to the delegate. Main thread only.
class AppKitPresenter final : public Presenter {
  public:
    AppKitPresenter();
    ~AppKitPresenter() override;
    AppKitPresenter(const AppKitPresenter&) = delete;
    AppKitPresenter& operator=(const AppKitPresenter&) = delete;

    void attach(PresenterDelegate& delegate) override;
    void scheduleUpdate() override;
    void showStatusItem(const StatusItemAppearance& item) override;
    void menuChanged() override;
    WindowId openWindow(const WindowPresentation& window) override;
    void updateWindow(WindowId window, const WindowPresentation& presentation) override;
    void focusWindow(WindowId window) override;
    void closeWindow(WindowId window) override;
    void log(std::string_view message) override;

    struct State;  // the AppKit objects, in the .mm

  private:
    std::unique_ptr<State> state_;
};

}  // namespace platform::ui::macos
