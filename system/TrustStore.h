#pragma once

namespace skelvane::system {

// The Accessibility trust setting of Skelvane's bundle, and how often Skelvane asked the system
// to prompt the user for it.
struct TrustStore {
    bool trusted = false;
    int prompts = 0;
};

}  // namespace skelvane::system
