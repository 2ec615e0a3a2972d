#pragma once

#include <QImage>

#include "platform/ui/Presenter.h"

namespace skelvane::render {

// A window with its title bar, its content and its shadow.
QImage renderWindow(const platform::ui::WindowPresentation& window);

}  // namespace skelvane::render
