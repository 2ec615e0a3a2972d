#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "system/Journal.h"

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

// The texts and button titles of `content` as displayed, in order: "\"text\" [button]".
inline std::string shownTexts(const std::vector<WindowElement>& content) {
    std::string joined;
    for (const auto& element : content) {
        std::string piece;
        if (element.role == WindowElement::Role::text) {
            piece = "\"" + element.label + "\"";
        } else if (element.role == WindowElement::Role::button) {
            piece = "[" + element.label + "]";
        } else {
            piece = shownTexts(element.children);
        }
        if (!piece.empty()) {
            joined += (joined.empty() ? "" : " ") + piece;
        }
    }
    return joined;
}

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
    bool drawn = false;  // its owner has drawn content in it
    WindowOwner* owner = nullptr;
};

// The open windows, front to back. What an owner does to its windows is noted in the trace.
class WindowServer {
  public:
    explicit WindowServer(Journal journal) : journal_(journal) {}

    // Opens a window in front; its instance is assigned here.
    WindowRecord& open(WindowRecord window) {
        window.instance = nextInstance_++;
        journal_.note("windows", "\"" + window.identifier + "\" opens");
        windows_.insert(windows_.begin(), std::move(window));
        return windows_.front();
    }
    // The owner shows the title, size, resizability and content of `drawn` in a window.
    void draw(long instance, WindowRecord drawn) {
        WindowRecord* record = find(instance);
        if (record == nullptr) {
            return;
        }
        if (journal_.enabled()) {
            const std::string after = shownTexts(drawn.content);
            if (!record->drawn) {
                journal_.note("windows", "\"" + record->identifier + "\" shows: " + after);
            } else if (shownTexts(record->content) != after) {
                journal_.note("windows", "\"" + record->identifier + "\" now shows: " + after);
            }
        }
        record->title = std::move(drawn.title);
        record->width = drawn.width;
        record->height = drawn.height;
        record->resizable = drawn.resizable;
        record->content = std::move(drawn.content);
        record->drawn = true;
    }
    // The owner brings a window in front of the others.
    void focus(long instance) {
        if (const WindowRecord* record = find(instance)) {
            journal_.note("windows", "\"" + record->identifier + "\" comes to the front");
            bringToFront(instance);
        }
    }
    // The owner closes a window (the app dismissed it).
    bool close(long instance) {
        const WindowRecord* record = find(instance);
        if (record == nullptr) {
            return false;
        }
        journal_.note("windows", "\"" + record->identifier + "\" is dismissed");
        remove(instance);
        return true;
    }
    // A message of an owner about its windows, such as one it declined to open.
    void note(std::string_view message) const { journal_.note("windows", message); }

    // The user closes a window: its owner is told after it has gone.
    bool closeByUser(long instance) {
        const WindowRecord* record = find(instance);
        if (record == nullptr) {
            return false;
        }
        WindowOwner* owner = record->owner;
        remove(instance);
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

    // `owner` is going away: nothing reaches it any more.
    void forget(const WindowOwner* owner) {
        for (auto& window : windows_) {
            if (window.owner == owner) {
                window.owner = nullptr;
            }
        }
    }

  private:
    void bringToFront(long instance) {
        auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [instance](const auto& w) { return w.instance == instance; });
        if (found != windows_.end()) {
            std::rotate(windows_.begin(), found, found + 1);
        }
    }
    void remove(long instance) {
        std::erase_if(windows_, [instance](const auto& w) { return w.instance == instance; });
    }

    Journal journal_;
    std::vector<WindowRecord> windows_;
    long nextInstance_ = 1;
};

}  // namespace skelvane::system
