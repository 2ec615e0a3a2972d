#pragma once

#include <QImage>
#include <vector>

#include "platform/ui/ResolvedView.h"
#include "platform/ui/layout/Layout.h"

namespace skelvane::render {

// A window's content alone, `size` points large, on the window background.
QImage renderContent(const std::vector<platform::ui::ResolvedView>& content,
                     platform::ui::layout::Size size);

}  // namespace skelvane::render
