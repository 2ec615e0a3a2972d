#pragma once

#include <filesystem>

namespace platform::appkit {

// An image backed by a file of the bundle.
struct Image {
    std::filesystem::path file;
};

}  // namespace platform::appkit
