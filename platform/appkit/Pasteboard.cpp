#include "platform/appkit/Pasteboard.h"

#include "system/Session.h"

namespace platform::appkit {

Pasteboard& Pasteboard::general() {
    static Pasteboard pasteboard;
    return pasteboard;
}

std::int64_t Pasteboard::changeCount() const {
    return skelvane::system::Session::current().pasteboard.changeCount;
}

}  // namespace platform::appkit
