#include "simulator/desktop/ListSelection.h"

#include <algorithm>

namespace skelvane::desktop {

namespace {
std::optional<std::size_t> indexOf(const std::vector<std::string>& items,
                                   const std::optional<std::string>& name) {
    if (!name) {
        return std::nullopt;
    }
    auto found = std::find(items.begin(), items.end(), *name);
    if (found == items.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - items.begin());
}
}  // namespace

void ListSelection::setItems(std::vector<std::string> items) {
    auto nameAt = [this](std::optional<std::size_t> index) -> std::optional<std::string> {
        if (!index || *index >= items_.size()) {
            return std::nullopt;
        }
        return items_[*index];
    };
    const std::vector<std::string> kept = selected();
    const auto anchorName = nameAt(anchor_);
    const auto cursorName = nameAt(cursor_);
    items_ = std::move(items);
    chosen_.assign(items_.size(), false);
    for (const auto& name : kept) {
        if (auto index = indexOf(items_, name)) {
            chosen_[*index] = true;
        }
    }
    anchor_ = indexOf(items_, anchorName);
    cursor_ = indexOf(items_, cursorName);
}

void ListSelection::selectRun(std::size_t from, std::size_t to) {
    chosen_.assign(items_.size(), false);
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) {
        chosen_[i] = true;
    }
}

void ListSelection::click(std::optional<std::size_t> index, scenario::ModifierFlags flags) {
    const bool command = (flags & scenario::modifier::cmd) != 0;
    const bool shift = (flags & scenario::modifier::shift) != 0;
    if (!index || *index >= items_.size()) {
        // A click beside the items clears the selection unless it only adds to it.
        if (!command && !shift) {
            chosen_.assign(items_.size(), false);
            anchor_.reset();
            cursor_.reset();
        }
        return;
    }
    if (command) {
        chosen_[*index] = !chosen_[*index];
        anchor_ = index;
    } else if (shift && anchor_) {
        selectRun(*anchor_, *index);
    } else {
        selectRun(*index, *index);
        anchor_ = index;
    }
    cursor_ = index;
}

void ListSelection::step(int direction, bool extend) {
    if (items_.empty()) {
        return;
    }
    std::size_t next;
    if (!cursor_) {
        next = direction > 0 ? 0 : items_.size() - 1;
    } else if (direction > 0) {
        next = std::min(*cursor_ + 1, items_.size() - 1);
    } else {
        next = *cursor_ == 0 ? 0 : *cursor_ - 1;
    }
    if (extend && anchor_) {
        selectRun(*anchor_, next);
    } else {
        selectRun(next, next);
        anchor_ = next;
    }
    cursor_ = next;
}

std::vector<std::string> ListSelection::selected() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < items_.size() && i < chosen_.size(); ++i) {
        if (chosen_[i]) {
            names.push_back(items_[i]);
        }
    }
    return names;
}

}  // namespace skelvane::desktop
