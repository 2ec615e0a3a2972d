#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ui/ResolvedView.h"
#include "platform/ui/View.h"

namespace platform::ui {

// Which appearance actions are due as a window's content is evaluated again: those of views that
// came into view since the last evaluation. A view keeps its identity while it stays in view, so
// an evaluation that keeps it is no appearance; leaving and coming back is a new one.
class Appearances {
  public:
    // The actions of the views of `views` that were not in view at the last call, in tree order;
    // one per identity.
    std::vector<Action> cameIntoView(const std::vector<ResolvedView>& views);

  private:
    std::set<std::string> inView_;
};

}  // namespace platform::ui
