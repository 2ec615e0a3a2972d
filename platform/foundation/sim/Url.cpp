#include "platform/foundation/Url.h"

#include <uriparser/Uri.h>

namespace platform::foundation {

// uriparser walks [first, afterLast) and needs no terminator, so an embedded NUL is just an
// invalid character to it.
bool URL::isAbsoluteUri(std::string_view text) {
    UriUriA uri{};
    const char* errorPosition = nullptr;
    const int status =
        uriParseSingleUriExA(&uri, text.data(), text.data() + text.size(), &errorPosition);
    // A failed parse leaves nothing allocated, a successful one owns its segment list.
    const bool valid = status == URI_SUCCESS && uri.scheme.first != nullptr;
    if (status == URI_SUCCESS) {
        uriFreeUriMembersA(&uri);
    }
    return valid;
}

}  // namespace platform::foundation
