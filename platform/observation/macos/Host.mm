#include "platform/observation/Host.h"

namespace platform::observation::host {

// A Mac process has no one to tell: the simulated session counts announcements for its checks,
// the real system does not ask.
void announced(const char*) {}

void assigned(const char*, bool) {}

}  // namespace platform::observation::host
