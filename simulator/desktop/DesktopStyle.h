#pragma once

#include <string>

namespace skelvane::desktop {

// Gives the desktop's widgets render/'s text face at the body size, one point to the pixel, with
// an emoji face behind it for names that hold emoji. Call with the application made and the
// toolkit's fonts loaded. Returns a notice for the user when no emoji face is installed, else "".
std::string useDesktopFonts();

}  // namespace skelvane::desktop
