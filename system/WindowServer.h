#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ResolvedView.h"

namespace skelvane::system {

// A window on screen.
struct WindowRecord {
    long instance = 0;  // unique for the life of the session
    std::string identifier;
    std::string title;  // as displayed
    double width = 0;
    double height = 0;
    bool resizable = true;
    std::vector<platform::ui::ResolvedView> content;
};

// The open windows, front to back.
class WindowServer {
  public:
    WindowRecord& open(WindowRecord window) {
        window.instance = nextInstance_++;
        windows_.insert(windows_.begin(), std::move(window));
        return windows_.front();
    }
    void bringToFront(long instance) {
        auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [instance](const auto& w) { return w.instance == instance; });
        if (found != windows_.end()) {
            std::rotate(windows_.begin(), found, found + 1);
        }
    }
    bool close(long instance) {
        return std::erase_if(windows_,
                             [instance](const auto& w) { return w.instance == instance; }) > 0;
    }
    WindowRecord* find(long instance) {
        auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [instance](const auto& w) { return w.instance == instance; });
        return found == windows_.end() ? nullptr : &*found;
    }
    // The frontmost open window with that identifier.
    WindowRecord* findByIdentifier(const std::string& identifier) {
        auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [&](const auto& w) { return w.identifier == identifier; });
        return found == windows_.end() ? nullptr : &*found;
    }
    int count(const std::string& identifier) const {
        return static_cast<int>(std::count_if(windows_.begin(), windows_.end(), [&](const auto& w) {
            return w.identifier == identifier;
        }));
    }
    const std::vector<WindowRecord>& windows() const { return windows_; }
    void closeAll() { windows_.clear(); }

  private:
    std::vector<WindowRecord> windows_;
    long nextInstance_ = 1;
};

}  // namespace skelvane::system
