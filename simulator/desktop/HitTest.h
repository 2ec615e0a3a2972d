#pragma once

#include <vector>

#include "platform/ui/layout/Layout.h"

namespace skelvane::desktop {

// The enabled button (bezelled or link) whose own frame holds `point`, in the coordinates of the
// laid-out content; null when the point is on no such button. Padding around a button is not part
// of it, as on a Mac.
const platform::ui::layout::LaidOutView* buttonAt(
    const std::vector<platform::ui::layout::LaidOutView>& views, platform::ui::layout::Point point);

}  // namespace skelvane::desktop
