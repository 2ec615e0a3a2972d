// URLs made from any string. An accepted URL keeps its text as given, has a scheme, and its
// components are pieces of that text that read back the same; its scheme, host and query are
// those that uriparser itself finds in the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <uriparser/Uri.h>

#include "platform/foundation/Url.h"

namespace pf = platform::foundation;

namespace {

[[noreturn]] void broken(const char* what, std::string_view input) {
    std::fprintf(stderr, "URL reader broke a promise: %s for \"%.*s\"\n", what,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

std::string_view range(const UriTextRangeA& text) {
    if (text.first == nullptr || text.afterLast == nullptr) {
        return {};
    }
    return std::string_view(text.first, static_cast<std::size_t>(text.afterLast - text.first));
}

// The components as uriparser reports them, for a text it accepts.
void compareWithUriparser(const pf::URL& url, std::string_view text) {
    UriUriA uri{};
    const char* errorPosition = nullptr;
    if (uriParseSingleUriExA(&uri, text.data(), text.data() + text.size(), &errorPosition) !=
        URI_SUCCESS) {
        broken("accepted a text that uriparser refuses", text);
    }
    const bool same = range(uri.scheme) == url.scheme() && range(uri.hostText) == url.host() &&
                      range(uri.query) == url.query();
    uriFreeUriMembersA(&uri);
    if (!same) {
        broken("a scheme, host or query other than uriparser's", text);
    }
}

bool inside(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto url = pf::URL::fromString(text);
    if (!url) {
        return 0;
    }
    const std::string_view whole = url->absoluteString();
    if (whole != text) {
        broken("the text changed", text);
    }
    if (url->scheme().empty() ||
        whole.substr(0, url->scheme().size() + 1) != std::string(url->scheme()) + ":") {
        broken("no scheme at the start", text);
    }
    for (std::string_view part : {url->scheme(), url->host(), url->path(), url->query()}) {
        if (!inside(part, whole)) {
            broken("a component outside the text", text);
        }
    }
    compareWithUriparser(*url, text);
    const auto again = pf::URL::fromString(whole);
    if (!again || !(*again == *url) || again->host() != url->host() ||
        again->path() != url->path() || again->query() != url->query()) {
        broken("the URL does not read back the same", text);
    }
    return 0;
}
