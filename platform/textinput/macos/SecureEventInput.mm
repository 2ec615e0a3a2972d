#include "platform/textinput/SecureEventInput.h"

#import <Carbon/Carbon.h>

namespace platform::textinput {

bool isSecureEventInputEnabled() {
    return IsSecureEventInputEnabled() != 0;
}

}  // namespace platform::textinput
