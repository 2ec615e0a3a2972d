#include "platform/stdio/StandardOutput.h"

#include "system/Session.h"

namespace platform::stdio {

void printLine(std::string_view text) {
    auto& session = skelvane::system::Session::current();
    session.note("stdout", text);
    session.standardOutput.append(std::string(text));
}

}  // namespace platform::stdio
