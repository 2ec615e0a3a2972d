#pragma once

#include <filesystem>
#include <string>

namespace skelvane::system {

// The user's settings that Skelvane's process sees, and where its bundle lies.
struct Preferences {
    std::string language = "en";
    std::filesystem::path bundlePath;
};

}  // namespace skelvane::system
