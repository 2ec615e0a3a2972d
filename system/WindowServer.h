#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace skelvane::system {

// What a window shows, as far as the window server knows it: enough for the user to read it and
// to click it. The owning process draws the pixels.
struct WindowElement {
    enum class Role { text, button, image, separator, spacer, group };
    Role role = Role::group;
    std::string identity;  // the owning process's name for the element; a click names it back
    std::string label;     // a text as displayed; a button's title; an image's symbol or file
    std::vector<WindowElement> children;  // a group's elements; a button's label
};

// The process that owns a window: told what the user did to it.
class WindowOwner {
  public:
    virtual void clicked(long instance, const std::string& element) = 0;
    virtual void closedByUser(long instance) = 0;

  protected:
    ~WindowOwner() = default;
};

// A window on screen.
struct WindowRecord {
    long instance = 0;  // unique for the life of the session
    std::string identifier;
    std::string title;  // as displayed
    double width = 0;
    double height = 0;
    bool resizable = true;
    std::vector<WindowElement> content;
    WindowOwner* owner = nullptr;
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
    // Closes a window at its owner's request.
    bool close(long instance) {
        return std::erase_if(windows_,
                             [instance](const auto& w) { return w.instance == instance; }) > 0;
    }
    // The user closes a window: its owner is told after it has gone.
    bool closeByUser(long instance) {
        const WindowRecord* record = find(instance);
        if (record == nullptr) {
            return false;
        }
        WindowOwner* owner = record->owner;
        close(instance);
        if (owner != nullptr) {
            owner->closedByUser(instance);
        }
        return true;
    }
    // The user clicks `element` in a window; false when the window has closed.
    bool click(long instance, const std::string& element) {
        const WindowRecord* record = find(instance);
        if (record == nullptr) {
            return false;
        }
        if (record->owner != nullptr) {
            record->owner->clicked(instance, element);
        }
        return true;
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
