#include "platform/textinput/SecureEventInput.h"

#include "system/EventSystem.h"
#include "system/Services.h"

namespace platform::textinput {

bool isSecureEventInputEnabled() {
    return skelvane::system::services::events().secureInput();
}

}  // namespace platform::textinput
