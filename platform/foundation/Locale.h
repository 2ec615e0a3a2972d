#pragma once

#include <string>

namespace platform::foundation {

// The user's preferred language for this process, as a language code ("en", "de"). The bundle
// looks its translations up under that name; English needs none.
std::string preferredLanguage();

}  // namespace platform::foundation
