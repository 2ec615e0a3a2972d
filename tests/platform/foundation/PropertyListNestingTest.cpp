// Deep XML property lists of every shape the reader's rules allow. The nesting bound must see
// exactly the nesting that libplist builds: a construct that hides a level from the check while
// the reader builds it lets a deep enough list overflow the reader's stack, and one that shows the
// check nesting the reader skips refuses a list that is fine.
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/foundation/PropertyList.h"
#include "propertylist/Bounds.h"
#include "tests/platform/foundation/ReaderDepth.h"

namespace platform::foundation {
namespace {

std::string repeat(std::string_view piece, int count) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        out += piece;
    }
    return out;
}

// A document whose top dictionary holds `body` under the key "k".
std::string inTopDictionary(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key>" + body +
           "</dict></plist>";
}

struct Shape {
    const char* name;
    // The document with `levels` repetitions of the shape's construct.
    std::function<std::string(int levels)> document;
    // Whether libplist nests deeper with every level; otherwise the levels are hidden from it.
    bool nests;
};

// Each `levels` copies of `open`, then of `close`, in the top dictionary.
std::function<std::string(int)> nested(std::string open, std::string close) {
    return [open, close](int levels) {
        return inTopDictionary(repeat(open, levels) + repeat(close, levels));
    };
}

const Shape shapes[] = {
    {"arrays", nested("<array>", "</array>"), true},
    {"dictionaries", nested("<dict><key>k</key>", "</dict>"), true},
    {"a quoted \"/>\" in each opening tag", nested("<array a=\"/>\">", "</array>"), true},
    {"a quoted \">\" in each opening tag", nested("<array a=\">\" b='x'>", "</array >"), true},
    {"a leaf with a quoted \"/>\" at each level",
     nested("<array><string a=\"/>\">x</string>", "</array>"), true},
    {"a closing tag quoted inside a processing instruction at each level",
     nested("<array><?pi \"?></array>\"?>", "</array>"), true},
    {"a closing tag quoted inside a DOCTYPE at each level",
     nested("<array><!DOCTYPE x \"></array>\">", "</array>"), true},
    {"comments and CDATA holding closing tags at each level",
     nested("<array><!-- </array> --><string><![CDATA[</array>]]></string>", "</array>"), true},
    {"keys in arrays, which are strings there", nested("<array><key>x</key>", "</array>"), true},
    {"an empty top value that takes what follows",
     [](int levels) {
         return "<plist><dict/><key>k</key>" + repeat("<array>", levels) +
                repeat("</array>", levels) + "</plist>";
     },
     true},
    {"opening tags inside a quoted attribute",
     [](int levels) {
         return inTopDictionary("<array a=\"" + repeat("<array>", levels) + "\"></array>");
     },
     false},
    {"opening tags inside a processing instruction's quotes",
     [](int levels) {
         return inTopDictionary("<?pi \"" + repeat("<array>", levels) + "\"?><true/>");
     },
     false},
    {"opening tags in a DOCTYPE's internal subset",
     [](int levels) {
         return "<!DOCTYPE plist [" + repeat("<array>", levels) + "]>" + inTopDictionary("<true/>");
     },
     false},
    {"opening tags inside a comment",
     [](int levels) { return inTopDictionary("<!--" + repeat("<array>", levels) + "--><true/>"); },
     false},
    {"opening tags inside CDATA",
     [](int levels) {
         return inTopDictionary("<string><![CDATA[" + repeat("<array>", levels) + "]]></string>");
     },
     false},
    {"opening tags after the top value has closed",
     [](int levels) { return inTopDictionary("<true/>") + repeat("<array>", levels); }, false},
};

constexpr int bound = InfoDictionary::maximumDepth;

// Around the bound the reader can be asked what it builds: the check passes exactly the lists
// whose deepest value is within the bound, and each nesting shape crosses it in this range.
TEST(PropertyListNesting, TheBoundSeesTheNestingTheReaderBuilds) {
    const skelvane::propertylist::Bounds bounds{.maximumDepth = bound};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        bool read = false;
        bool refused = false;
        for (int levels = bound - 4; levels <= bound + 4; ++levels) {
            SCOPED_TRACE(levels);
            const std::string bytes = shape.document(levels);
            const std::optional<int> built = readerDepth(bytes);
            ASSERT_TRUE(built.has_value()) << "libplist reads no such list:\n" << bytes;
            const auto checked = bounds.check(bytes);
            EXPECT_EQ(checked.ok(), *built <= bound)
                << "libplist builds depth " << *built << "; the check says "
                << (checked ? "fine" : checked.error().reason);
            if (!checked) {
                EXPECT_EQ(checked.error().kind, skelvane::propertylist::Refusal::Kind::tooDeep)
                    << checked.error().reason;
            }
            (checked ? read : refused) = true;
        }
        EXPECT_TRUE(read);
        EXPECT_EQ(refused, shape.nests);
    }
}

// Far past any stack: a shape that nests is refused before libplist sees it, and one whose
// levels the reader skips is read. Either way the process lives.
TEST(PropertyListNesting, FarTooDeepListsAreRefusedAndHiddenLevelsAreRead) {
    constexpr int levels = 300'000;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string bytes = shape.document(levels);
        const auto info =
            InfoDictionary::parse(std::as_bytes(std::span(bytes.data(), bytes.size())));
        if (shape.nests) {
            ASSERT_FALSE(info.ok());
            EXPECT_EQ(info.error(), "property list nests deeper than 64 levels");
        } else {
            ASSERT_TRUE(info.ok()) << info.error();
            EXPECT_NE(info->value("k"), nullptr);
        }
    }
}

// What the reader stops at, before the end of the text, is refused with where it is.
TEST(PropertyListNesting, ConstructsTheReaderStopsAtAreRefusedWithTheirPlace) {
    const struct {
        std::string_view bytes;
        std::string_view reason;
    } cases[] = {
        {"<plist><dict>x</dict></plist>", "at byte 13: text outside an element"},
        {"<plist><dict><key>a<b/></key><true/></dict></plist>",
         "at byte 19: an element inside the text of <key>"},
        {"<plist>x<dict/></plist>", "at byte 7: text outside an element"},
        {"<plist><dict a=\"x\"<key>",
         "at byte 18: a '<' before the end of the tag opened at byte 7"},
        {"<plist><dict><key>a</key><true/></array></plist>", "at byte 32: </array> closes no"},
        {"<plist><dict><true/></dict></plist>", "at byte 13: a dictionary value without a key"},
        {"<plist><dict><key>a</key><string>b</key></dict></plist>",
         "at byte 34: <string> is not closed by its own tag"},
        {"<plist><dict><key>a</key><strung/></dict></plist>", "an unknown element <strung>"},
        {"<plist><![CDATA[x]]><dict/></plist>", "\"<!\" opens neither a comment nor a DOCTYPE"},
        {"<plist/><dict/>", "at byte 0: an empty plist element"},
        {"<plist></plist>", "at byte 7: a </plist> that closes no plist element with content"},
    };
    const skelvane::propertylist::Bounds bounds;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.bytes));
        EXPECT_EQ(readerDepth(testCase.bytes), std::nullopt) << "libplist reads it";
        const auto checked = bounds.check(testCase.bytes);
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().kind, skelvane::propertylist::Refusal::Kind::malformed);
        EXPECT_NE(checked.error().reason.find(testCase.reason), std::string::npos)
            << checked.error().reason;
    }
}

}  // namespace
}  // namespace platform::foundation
