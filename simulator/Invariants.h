#pragma once

#include <string>

#include "common/Result.h"
#include "system/Session.h"

namespace skelvane::simulator {

// Prepares `session` for checkInvariants: call it right after making the session, before
// Skelvane is launched.
void watchInvariants(system::Session& session);

// The first rule of a sound run that `session` has broken so far, as a message that begins with
// "invariant broken: ", as the error of the result. The rules, in the order they are checked:
// - at most one event tap was ever created;
// - every published property was announced from a main-queue block, except while Skelvane was
//   still being constructed (before any of its blocks had run);
// - no main-thread work that is due is left unrun;
// - no tap swallowed or changed an event that carries Skelvane's synthetic-event marker.
Result<void> checkInvariants(const system::Session& session);

}  // namespace skelvane::simulator
