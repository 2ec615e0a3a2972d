#include "platform/stdio/StandardOutput.h"

#include <string>

#include "system/Services.h"
#include "system/StandardOutput.h"

namespace platform::stdio {

void printLine(std::string_view text) {
    skelvane::system::services::standardOutput().print(std::string(text));
}

}  // namespace platform::stdio
