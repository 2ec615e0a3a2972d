#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Appearances.h"
#include "platform/ui/Presenter.h"
#include "platform/ui/Scene.h"

namespace platform::ui {

// A window the toolkit shows for a window scene.
struct ShownWindow {
    WindowId window = 0;
    std::string id;  // the scene's identifier
    Appearances appearances;
    WindowPresentation presented;  // as last handed to the presenter
};

// The windows shown for the scenes: at most one per scene identifier, each known by the window
// it was shown in, so that what was bound to one window (a dismiss) never reaches a later window
// of the same identifier.
class ShownWindows {
  public:
    ShownWindow* find(WindowId window);
    const ShownWindow* find(WindowId window) const;
    ShownWindow* findScene(std::string_view id);
    ShownWindow& add(ShownWindow shown);
    void remove(WindowId window);
    // In the order they were opened.
    const std::vector<ShownWindow>& all() const { return windows_; }

  private:
    std::vector<ShownWindow> windows_;
};

// What `scene` shows with `content`: the title, and the size and resizability by the scene's
// rules. `previous` is the window's last presentation, null for a window about to open.
WindowPresentation presentation(const WindowScene& scene, std::string title,
                                std::vector<ResolvedView> content,
                                const WindowPresentation* previous);

}  // namespace platform::ui
