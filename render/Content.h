#pragma once

#include <QImage>
#include <vector>

#include "platform/ui/ResolvedView.h"
#include "platform/ui/layout/Layout.h"
#include "render/Style.h"

namespace skelvane::render {

// A window's content alone, `size` points large, on the window background, `pixelsPerPoint`
// pixels to the point.
QImage renderContent(const std::vector<platform::ui::ResolvedView>& content,
                     platform::ui::layout::Size size, double pixelsPerPoint = scale);

}  // namespace skelvane::render
