// A bundle's information dictionary from any bytes, XML or binary. A dictionary that is read
// must keep its keys unique and in byte order, since lookups rely on it. The nesting bound must
// agree with what libplist builds: for XML, which libplist reads without recursion, every input is
// also handed to libplist, and the bound's verdict is checked against the depth it built; a
// binary list, whose expansion can be exponential, only when the bound passed it. At exit the
// run says how often each verdict came, so that a run shows it reached the bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/foundation/PropertyList.h"
#include "propertylist/Bounds.h"
#include "tests/platform/foundation/ReaderDepth.h"

namespace pf = platform::foundation;
namespace pl = skelvane::propertylist;

namespace {

struct Tally {
    long read = 0;
    int deepestRead = -1;
    long tooDeep = 0;
    long tooManyValues = 0;
    long malformed = 0;
};
Tally tally;

void report() {
    std::fprintf(stderr,
                 "plist bound: %ld inputs within the bound (deepest value read at depth %d of "
                 "%d), %ld refused as too deep, %ld as too large, %ld as malformed\n",
                 tally.read, tally.deepestRead, pf::InfoDictionary::maximumDepth, tally.tooDeep,
                 tally.tooManyValues, tally.malformed);
}

[[noreturn]] void disagree(const char* what, const std::optional<int>& built) {
    std::fprintf(stderr, "%s (libplist builds %s%d)\n", what, built ? "depth " : "nothing, ",
                 built.value_or(-1));
    std::abort();
}

void checkOrdered(const pf::PropertyListDictionary& dictionary, int depth) {
    const auto& entries = dictionary.entries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (!(entries[i - 1].key < entries[i].key)) {
            std::fprintf(stderr, "dictionary keys out of order or repeated at depth %d\n", depth);
            std::abort();
        }
    }
    for (const auto& entry : entries) {
        if (dictionary.find(entry.key) != &entry.value) {
            std::fprintf(stderr, "a key that lookup does not find at depth %d\n", depth);
            std::abort();
        }
        if (const auto* inner = entry.value.get<pf::PropertyListDictionary>()) {
            checkOrdered(*inner, depth + 1);
        }
    }
}

void checkBound(std::string_view text) {
    constexpr int bound = pf::InfoDictionary::maximumDepth;
    const auto checked = pl::Bounds{.maximumDepth = bound}.check(text);
    const pl::Refusal* refusal = checked ? nullptr : &checked.error();
    const bool binary = text.starts_with("bplist00");
    // A NUL in XML is refused on principle, whatever libplist would make of it.
    if ((binary || text.find('\0') != std::string_view::npos) && refusal) {
        const auto kind = refusal->kind;
        ++(kind == pl::Refusal::Kind::tooDeep ? tally.tooDeep
           : kind == pl::Refusal::Kind::tooManyValues || kind == pl::Refusal::Kind::tooLarge
               ? tally.tooManyValues
               : tally.malformed);
        return;
    }
    const std::optional<int> built = pf::readerDepth(text);
    if (!refusal) {
        if (built && *built > bound) {
            disagree("the bound passed a list that nests too deep", built);
        }
        ++tally.read;
        tally.deepestRead = std::max(tally.deepestRead, built.value_or(-1));
    } else if (refusal->kind == pl::Refusal::Kind::tooDeep) {
        if (built && *built <= bound) {
            disagree("refused as too deep a list within the bound", built);
        }
        ++tally.tooDeep;
    } else if (refusal->kind == pl::Refusal::Kind::malformed) {
        if (built) {
            disagree("refused as malformed a list that libplist reads", built);
        }
        ++tally.malformed;
    } else {
        disagree("an XML list refused for its size", built);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    checkBound(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto info = pf::InfoDictionary::parse(bytes);
    if (!info) {
        if (info.error().empty()) {
            std::fprintf(stderr, "a refusal without a reason\n");
            std::abort();
        }
        return 0;
    }
    checkOrdered(info->root(), 0);
    (void)info->string("CFBundleShortVersionString");
    (void)info->string("CFBundleVersion");
    return 0;
}
