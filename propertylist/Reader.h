#pragma once

#include <string_view>

#include "common/Result.h"
#include "propertylist/Bounds.h"
#include "propertylist/Value.h"

namespace skelvane::propertylist {

// The one reader of property list bytes, XML or binary, for everything that reads one in the
// simulated build. The bytes are held to `bounds` before the parser sees them (Bounds.h says
// why), and what it builds comes back as our own values. Fails, saying why, for empty bytes,
// bytes that are not a property list, a top level that is not a dictionary, or anything the
// bounds refuse.
//
// It is built over libplist (libplist/Reader.cpp) and linked only where the simulated session
// is: a Mac build reads property lists through Foundation and carries no libplist.
Result<Dictionary> readDictionary(std::string_view bytes, const Bounds& bounds = {});

}  // namespace skelvane::propertylist
