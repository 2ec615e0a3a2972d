#pragma once

#include <string>

#include "common/Result.h"
#include "propertylist/Value.h"

namespace skelvane::propertylist {

// `dictionary` as an XML property list that the reader gives back equal, keys in byte order.
// A date keeps its whole seconds only, as XML writes them. Fails for a value of a kind the
// values here do not model (monostate).
Result<std::string> writeXml(const Dictionary& dictionary);

}  // namespace skelvane::propertylist
