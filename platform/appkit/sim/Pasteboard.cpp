#include "platform/appkit/Pasteboard.h"

#include "system/Pasteboard.h"
#include "system/Services.h"

namespace platform::appkit {

Pasteboard& Pasteboard::general() {
    static Pasteboard pasteboard;
    return pasteboard;
}

std::int64_t Pasteboard::changeCount() const {
    return skelvane::system::services::pasteboard().changeCount();
}

}  // namespace platform::appkit
