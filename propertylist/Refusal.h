#pragma once

#include <string>

namespace skelvane::propertylist {

// Why bytes are not handed to the property list reader.
struct Refusal {
    enum class Kind {
        tooDeep,        // a value would sit deeper than the bound
        tooManyValues,  // a binary list would expand past the bound
        tooLarge,       // a binary list's strings and data would expand past the byte bound
        malformed,      // the reader would stop at this, or could not be handed it safely
    };
    Kind kind;
    std::string reason;
};

}  // namespace skelvane::propertylist
