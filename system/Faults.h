#pragma once

namespace skelvane::system {

// Failures a scenario injects into the system services Skelvane calls.
struct Faults {
    bool tapCreateFails = false;
    bool eventCreateFails = false;
};

}  // namespace skelvane::system
