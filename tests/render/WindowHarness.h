#pragma once

#include <QImage>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/layout/Layout.h"

namespace skelvane::testing {

// Frames of a window's views, by name: "content" (the outermost frame of the content), "spacer",
// "divider", "icon" (the first image), and every text or button by its displayed title.
using Frames = std::map<std::string, platform::ui::layout::Rect>;

struct WindowFrames {
    std::string problem;  // empty when the window was laid out
    double width = 0, height = 0;
    Frames frames;
};

// Runs `scenario` in a fresh session in a fresh process, then lays out the window `window` with
// the renderer's measurer (Inter and Material Icons loaded by file path).
WindowFrames layOutWindow(std::string_view scenario, const std::string& window);

// Renders the same window's content to a PNG at `file`; error text on failure.
std::string renderWindowContent(std::string_view scenario, const std::string& window,
                                const std::string& file);

// Paints with `paint` in a fresh process (so that the font libraries' process-wide state ends with
// it) and writes the picture to `file`; error text on failure.
std::string paintInFreshProcess(const std::function<QImage()>& paint, const std::string& file);

}  // namespace skelvane::testing
