#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "simulator/scenario/Chord.h"

namespace skelvane::desktop {

// The selection of a Finder list as a Mac has it: a click selects one item, Command-click adds or
// removes one, Shift-click selects the run from the anchor; Down and Up move to the next or the
// previous item, with Shift extending the run from the anchor instead.
class ListSelection {
  public:
    // A new listing: selected items that are still there stay selected, in the new order.
    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& items() const { return items_; }

    // A click on the item at `index`, or on no item (nothing), with the flags held.
    void click(std::optional<std::size_t> index, scenario::ModifierFlags flags);
    // Down (+1) or Up (-1).
    void step(int direction, bool extend);
    // Command+A: every item, the cursor and anchor left where they were.
    void selectAll() { chosen_.assign(items_.size(), true); }

    // The selected names, in listing order.
    std::vector<std::string> selected() const;
    bool isSelected(std::size_t index) const { return index < chosen_.size() && chosen_[index]; }
    std::optional<std::size_t> cursor() const { return cursor_; }

  private:
    void selectRun(std::size_t from, std::size_t to);

    std::vector<std::string> items_;
    std::vector<bool> chosen_;
    std::optional<std::size_t> anchor_;
    std::optional<std::size_t> cursor_;  // the item the last click or arrow landed on
};

}  // namespace skelvane::desktop
