#pragma once

#include <string_view>

namespace platform::ui {

// Opens the window of the scene with that identifier, or brings it forward when it is shown.
class OpenWindowAction {
  public:
    void operator()(std::string_view id) const;
};

// Closes the window that showed the view it was read by. Once that window has closed it does
// nothing, also when a window of the same identifier has been opened since.
class DismissAction {
  public:
    DismissAction() = default;
    explicit DismissAction(long windowInstance) : windowInstance_(windowInstance) {}
    void operator()() const;

  private:
    long windowInstance_ = 0;  // 0: read outside any window
};

struct EnvironmentValues {
    OpenWindowAction openWindow;
    DismissAction dismiss;
};

// The environment of the content being built or evaluated now.
const EnvironmentValues& environment();

}  // namespace platform::ui
