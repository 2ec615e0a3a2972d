#pragma once

namespace skelvane::simulator {

struct DemoOptions {
    bool trace = false;
};

// The narrated demo; returns the process exit status.
int runDemo(const DemoOptions& options);

}  // namespace skelvane::simulator
