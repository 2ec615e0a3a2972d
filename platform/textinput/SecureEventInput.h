#pragma once

namespace platform::textinput {

// Whether Secure Event Input is on now, in any process of the login session: while it is, no
// event tap of another process sees the key presses.
bool isSecureEventInputEnabled();

}  // namespace platform::textinput
