#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skelvane::system {

// One entry of a status item's pull-down menu, as displayed.
struct MenuEntry {
    bool separator = false;
    std::string title;
    std::optional<std::string> symbol;
    bool enabled = true;
    std::function<void()> action;
};

// Skelvane's item in the menu bar: what it shows and the menu a click opens.
struct StatusItem {
    std::string title;
    std::string symbol;
    std::vector<MenuEntry> menu;
};

struct MenuBar {
    std::optional<StatusItem> skelvaneItem;
};

}  // namespace skelvane::system
