#pragma once

#include <optional>
#include <string>
#include <vector>

#include "system/Journal.h"

namespace skelvane::system {

// One entry of a status item's pull-down menu, as displayed.
struct MenuEntry {
    std::string identity;  // the owning process's name for the entry
    bool separator = false;
    std::string title;
    std::optional<std::string> symbol;
    bool enabled = true;
};

// The process behind a status item. Its menu is built by the process as the menu opens (the
// menu bar keeps none), and a choice goes back to it by the entry's identity.
class StatusItemOwner {
  public:
    virtual std::vector<MenuEntry> menuOpens() = 0;
    virtual void entryChosen(const std::string& identity) = 0;

  protected:
    ~StatusItemOwner() = default;
};

// Skelvane's item in the menu bar: what it shows, and who answers a click on it.
struct StatusItem {
    std::string title;
    std::string symbol;
    StatusItemOwner* owner = nullptr;

    // The menu a click opens: asks the owner to build it now.
    std::vector<MenuEntry> openMenu() const {
        return owner != nullptr ? owner->menuOpens() : std::vector<MenuEntry>{};
    }
    void choose(const std::string& identity) const {
        if (owner != nullptr) {
            owner->entryChosen(identity);
        }
    }
};

class MenuBar {
  public:
    explicit MenuBar(Journal journal) : journal_(journal) {}

    // Shows Skelvane's item, or shows it changed; the trace notes each symbol it comes to show.
    void showSkelvaneItem(StatusItem item) {
        if (!skelvaneItem_ || skelvaneItem_->symbol != item.symbol) {
            journal_.note("menu bar", "Skelvane's item shows \"" + item.symbol + "\"");
        }
        skelvaneItem_ = std::move(item);
    }
    void removeSkelvaneItem() { skelvaneItem_.reset(); }
    const std::optional<StatusItem>& skelvaneItem() const { return skelvaneItem_; }

    // `owner` is going away: nothing reaches it any more.
    void forget(const StatusItemOwner* owner) {
        if (skelvaneItem_ && skelvaneItem_->owner == owner) {
            skelvaneItem_->owner = nullptr;
        }
    }

  private:
    Journal journal_;
    std::optional<StatusItem> skelvaneItem_;
};

}  // namespace skelvane::system
