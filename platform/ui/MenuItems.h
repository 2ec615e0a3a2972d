#pragma once

#include <vector>

#include "platform/ui/Presenter.h"
#include "platform/ui/ResolvedView.h"

namespace platform::ui {

// A pull-down menu's entries from its resolved content: buttons become entries (a symbol beside
// the title when the label has one), texts disabled entries, dividers separators; other views
// are not shown in a menu.
std::vector<MenuItem> menuItems(const std::vector<ResolvedView>& views);

}  // namespace platform::ui
