#pragma once

#include <optional>
#include <string>

#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// What a scenario checks of Skelvane's windows: open or closed, title, size, whether it can be
// resized, the text it shows, and how many are open.

inline constexpr Words<bool, 2> windowStateWords{{{"open", true}, {"closed", false}}};
// `expect window W shows|lacks "TEXT"`: whether the text is shown.
inline constexpr Words<bool, 2> windowTextWords{{{"shows", true}, {"lacks", false}}};

struct ExpectWindowOpen {
    WindowId window;
    bool open = false;
    bool operator==(const ExpectWindowOpen&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectWindowTitle {
    WindowId window;
    std::string title;
    bool operator==(const ExpectWindowTitle&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// The content size in points.
struct ExpectWindowSize {
    WindowId window;
    Count width = 0;
    Count height = 0;
    bool operator==(const ExpectWindowSize&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectWindowResizable {
    WindowId window;
    bool resizable = false;
    bool operator==(const ExpectWindowResizable&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// `shows "TEXT"` when `shown`, `lacks "TEXT"` otherwise.
struct ExpectWindowText {
    WindowId window;
    std::string text;
    bool shown = false;
    bool operator==(const ExpectWindowText&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectWindowCount {
    WindowId window;
    Count count = 0;
    bool operator==(const ExpectWindowCount&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
