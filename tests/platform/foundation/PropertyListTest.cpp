/*
 * Checks how InfoDictionary::parse reads XML and binary property lists, and which ones it refuses.
 * Well-formed inputs are built as libplist trees and encoded by toXml or toBinary, so one tree can
 * test both formats. Graphs that a tree cannot express, such as cycles and shared objects, are
 * written byte by byte by binaryGraph. The encoded bytes go through parseText, and refusals are
 * mostly matched on a phrase of the error, so that a list refused for some other reason fails the
 * test.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include "platform/foundation/PropertyList.h"

namespace platform::foundation {
namespace {

// The span only views the caller's text, which must outlive its use.
std::span<const std::byte> bytesOf(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

skelvane::Result<InfoDictionary> parseText(std::string_view text) {
    return InfoDictionary::parse(bytesOf(text));
}

// A file that cannot be opened reads as an empty string, so callers tell a missing file by its
// emptiness.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PlistDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using OwnedPlist = std::unique_ptr<void, PlistDeleter>;

// libplist allocates the buffer, which its own function must release once the bytes are copied.
// The copy goes by length because a binary list contains NULs.
std::string toBinary(plist_t root) {
    char* data = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &data, &length);
    std::string bytes(data, length);
    plist_to_bin_free(data);
    return bytes;
}

std::string toXml(plist_t root) {
    char* data = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root, &data, &length);
    std::string bytes(data, length);
    plist_to_xml_free(data);
    return bytes;
}

// A dictionary holding every kind of value, written by libplist in both formats.
OwnedPlist everyKind() {
    // Only the root needs an owner. Each item set in a dictionary or appended to an array belongs
    // to that container from then on, and plist_free releases the whole tree.
    OwnedPlist root(plist_new_dict());
    plist_dict_set_item(root.get(), "CFBundleIdentifier",
                        plist_new_string("app.skelvane.Skelvane"));
    plist_dict_set_item(root.get(), "LSUIElement", plist_new_bool(1));
    plist_dict_set_item(root.get(), "Count", plist_new_uint(42));
    plist_dict_set_item(root.get(), "Ratio", plist_new_real(0.5));
    plist_dict_set_item(root.get(), "Built", plist_new_date(100, 0));
    // The length is passed separately, so the leading zero byte is kept as data.
    plist_dict_set_item(root.get(), "Blob", plist_new_data("\x00\x01\xff", 3));
    plist_t array = plist_new_array();
    plist_array_append_item(array, plist_new_string("public.file-url"));
    plist_dict_set_item(root.get(), "Types", array);
    plist_t nested = plist_new_dict();
    plist_dict_set_item(nested, "Name", plist_new_string("Finder"));
    plist_dict_set_item(root.get(), "Nested", nested);
    return root;
}

// A failed ASSERT returns from this helper alone and the caller carries on, so a failure in one
// format does not stop the check of the other.
void expectEveryKind(const InfoDictionary& info) {
    ASSERT_NE(info.string("CFBundleIdentifier"), nullptr);
    EXPECT_EQ(*info.string("CFBundleIdentifier"), "app.skelvane.Skelvane");
    EXPECT_EQ(info.boolean("LSUIElement"), true);
    ASSERT_NE(info.value("Count"), nullptr);
    // Written as an unsigned integer, the count is read back as a signed 64-bit one.
    EXPECT_EQ(*info.value("Count")->get<std::int64_t>(), 42);
    EXPECT_EQ(*info.value("Ratio")->get<double>(), 0.5);
    EXPECT_EQ(info.value("Built")->get<PropertyListDate>()->seconds, 100);
    EXPECT_EQ(*info.value("Blob")->get<PropertyListData>(),
              (PropertyListData{std::byte{0x00}, std::byte{0x01}, std::byte{0xff}}));
    const auto* types = info.value("Types")->get<PropertyListArray>();
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->size(), 1u);
    EXPECT_EQ(*types->front().get<std::string>(), "public.file-url");
    const auto* nested = info.value("Nested")->get<PropertyListDictionary>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(*nested->string("Name"), "Finder");

    // Typed accessors answer only for their own kind.
    EXPECT_EQ(info.string("Count"), nullptr);
    // A key of another kind and a key that is absent both answer nullptr, or nullopt for boolean;
    // value() tells the two apart.
    EXPECT_EQ(info.string("LSUIElement"), nullptr);
    EXPECT_EQ(info.boolean("CFBundleIdentifier"), std::nullopt);
    EXPECT_EQ(info.string("CFBundleName"), nullptr);
    EXPECT_EQ(info.value("CFBundleName"), nullptr);
}

TEST(InfoDictionary, ReadsEveryKindFromXmlAndBinary) {
    const OwnedPlist root = everyKind();
    for (const std::string& bytes : {toXml(root.get()), toBinary(root.get())}) {
        // The first eight bytes name the format in a failure: "<?xml ve" or "bplist00".
        SCOPED_TRACE(bytes.substr(0, 8));
        const auto info = parseText(bytes);
        ASSERT_TRUE(info.ok()) << info.error();
        expectEveryKind(*info);
    }
}

#ifdef SKELVANE_BUNDLE_DIR
TEST(InfoDictionary, BuiltBundleCarriesVersionsAndResources) {
    const auto info = parseText(readFile(SKELVANE_BUNDLE_DIR "/Contents/Info.plist"));
    ASSERT_TRUE(info.ok());
    ASSERT_NE(info->string("CFBundleShortVersionString"), nullptr);
    // The template's versions are placeholders between '@' signs, so one left here means the
    // substitution did not happen.
    EXPECT_EQ(info->string("CFBundleShortVersionString")->find('@'), std::string::npos);
    EXPECT_EQ(info->string("CFBundleVersion")->find('@'), std::string::npos);
    EXPECT_FALSE(readFile(SKELVANE_BUNDLE_DIR "/Contents/Resources/AppIcon.svg").empty());
}
#endif

TEST(InfoDictionary, RejectsATopLevelThatIsNotADictionary) {
    OwnedPlist array(plist_new_array());
    OwnedPlist text(plist_new_string("Skelvane"));
    const std::string cases[] = {
        toXml(array.get()),
        toBinary(text.get()),
        R"(<?xml version="1.0"?><plist version="1.0"><integer>1</integer></plist>)",
    };
    for (const std::string& bytes : cases) {
        const auto refused = parseText(bytes);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("not a dictionary"), std::string::npos) << refused.error();
    }
}

TEST(InfoDictionary, RejectsGarbageAndEveryTruncationOfABinaryList) {
    using namespace std::string_view_literals;
    // The sv suffix takes the length from the literal, so the embedded NULs reach the parser
    // instead of ending the text.
    const std::string_view garbage[] = {
        ""sv,
        "garbage"sv,
        "bplist00"sv,
        "\0\0\0\0"sv,
        "<plist><dict><key>a</key>"sv,
        "<?xml version=\"1.0\"?><plist><dict><key>a</key><string>b</dict></plist>"sv,
        // U+0000 in a key, raw or referred to.
        "<plist><dict><key>a\0b</key><true/></dict></plist>"sv,
        "<plist><dict><key>a&#0;b</key><true/></dict></plist>"sv,
    };
    for (const std::string_view bytes : garbage) {
        SCOPED_TRACE(::testing::PrintToString(std::string(bytes)));
        const auto refused = parseText(bytes);
        ASSERT_FALSE(refused.ok());
        EXPECT_FALSE(refused.error().empty());
    }

    const OwnedPlist root = everyKind();
    const std::string binary = toBinary(root.get());
    // A binary list is read from the trailer in its last 32 bytes, so even a cut of one byte
    // shifts what is taken for the trailer. The full length is left out, as that list is valid.
    for (std::size_t length = 0; length < binary.size(); ++length) {
        EXPECT_FALSE(parseText(std::string_view(binary).substr(0, length)).ok())
            << "prefix of " << length << " bytes";
    }
}

// The top-level dictionary holding `depth` arrays, each inside the one before.
OwnedPlist nestedArrays(int depth) {
    // The depth must be at least 1, since one array is always made. Each array is attached to its
    // parent before the next is created, so root owns the whole chain and inner only borrows.
    OwnedPlist root(plist_new_dict());
    plist_t inner = plist_new_array();
    plist_dict_set_item(root.get(), "k", inner);
    for (int level = 1; level < depth; ++level) {
        plist_t next = plist_new_array();
        plist_array_append_item(inner, next);
        inner = next;
    }
    return root;
}

TEST(InfoDictionary, AcceptsNestingUpToTheLimitInBothFormats) {
    // The top dictionary does not count: maximumDepth arrays below it are accepted and one more is
    // refused.
    const OwnedPlist deepest = nestedArrays(InfoDictionary::maximumDepth);
    const OwnedPlist tooDeep = nestedArrays(InfoDictionary::maximumDepth + 1);
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "xml");
        auto encode = [binary](plist_t node) { return binary ? toBinary(node) : toXml(node); };
        const auto deepestParsed = parseText(encode(deepest.get()));
        EXPECT_TRUE(deepestParsed.ok()) << deepestParsed.error();
        const auto refused = parseText(encode(tooDeep.get()));
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("deeper"), std::string::npos) << refused.error();
    }
}

// Binary property lists whose object graph is written by hand: object 2 + i is an array of
// the objects listed in arrays[i], and object 0, a dictionary {object 1: object 2}, is the top
// object. Object 1 is the encoded key, by default the string "k".
std::string binaryGraph(const std::vector<std::vector<std::uint32_t>>& arrays,
                        std::string_view key = "\x51k") {
    // Offsets are collected as the objects are written, because the table that lists them comes
    // after them. Object 0 takes 9 bytes from byte 8, so the key is at 17 and, with the default
    // two-byte key, the first array at 19.
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    auto put32 = [&out](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<char>((value >> shift) & 0xff));
        }
    };
    offsets.push_back(out.size());
    out += "\xd1";  // dictionary of one entry
    put32(1);
    put32(2);
    offsets.push_back(out.size());
    out += key;
    for (const auto& refs : arrays) {
        offsets.push_back(out.size());
        // The low half of the marker holds the count. Its value 15 means that the count follows,
        // so 14 is the most that fits: two references give 0xa2, and 20 give 0xaf, 0x12 and four
        // bytes of count.
        if (refs.size() < 15) {
            out.push_back(static_cast<char>(0xa0 | refs.size()));
        } else {
            out += "\xaf\x12";  // count follows as a 4-byte integer
            put32(static_cast<std::uint32_t>(refs.size()));
        }
        for (const std::uint32_t ref : refs) {
            put32(ref);
        }
    }
    const std::uint64_t table = out.size();
    for (const std::uint64_t offset : offsets) {
        put32(static_cast<std::uint32_t>(offset));
    }
    // The trailer stays zero except where set. Bytes 8 to 15 hold the number of objects and 24 to
    // 31 the position of the offset table, both big-endian; the zeros in 16 to 23 make object 0
    // the top one.
    std::string trailer(32, '\0');
    trailer[6] = 4;  // offset size
    trailer[7] = 4;  // reference size
    for (int index = 0; index < 8; ++index) {
        const int shift = 8 * (7 - index);
        trailer[static_cast<std::size_t>(8 + index)] =
            static_cast<char>((offsets.size() >> shift) & 0xff);
        trailer[static_cast<std::size_t>(24 + index)] = static_cast<char>((table >> shift) & 0xff);
    }
    return out + trailer;
}

TEST(InfoDictionary, RefusesBinaryGraphsThatWouldExhaustOrAbortTheReader) {
    using namespace std::string_view_literals;
    // Object 2 + i refers to object 3 + i: a chain far deeper than any stack allows.
    std::vector<std::vector<std::uint32_t>> chain;
    for (std::uint32_t index = 0; index < 200'000; ++index) {
        chain.push_back({index + 3});
    }
    // The last link refers to object 200,002, which this empty array supplies; without it the
    // chain would be refused for a bad reference instead of its depth.
    chain.push_back({});

    // Each array refers twice to the next: 2^40 values once references are copied out.
    std::vector<std::vector<std::uint32_t>> doubling;
    // The graph is only 41 arrays deep, within the depth limit, so it takes a bound on the number
    // of values to refuse it.
    for (std::uint32_t index = 0; index < 40; ++index) {
        doubling.push_back({index + 3, index + 3});
    }
    doubling.push_back({});

    // Object 3 holds a chain of 50 arrays, shallow where it is first reached and far too deep
    // when reached again through another chain of 50.
    std::vector<std::vector<std::uint32_t>> shared = {{3, 53}};
    for (std::uint32_t index = 0; index < 50; ++index) {
        shared.push_back({index + 4});
    }
    // Object 52 ends the first chain, in place of its reference to object 53. Reached directly,
    // that chain is 51 arrays deep counting object 2.
    shared.back() = {};
    for (std::uint32_t index = 0; index < 50; ++index) {
        // Object 102 leads back to object 3, which makes 1 + 50 + 50 = 101 levels along this path.
        // A check that skipped objects it had already visited would miss them.
        shared.push_back({index == 49 ? 3u : index + 54});
    }

    // The key cases use one empty array as the value, so the key is the only thing wrong. Keys
    // that hold a NUL need the sv suffix to keep their full length. In the cycle, object 2 refers
    // to 3 and object 3 back to 2, and in the bad reference object 7 is named where only 0 to 2
    // exist.
    const struct {
        const char* name;
        std::string bytes;
        std::string_view reason;
    } cases[] = {
        {"deep chain", binaryGraph(chain), "deeper"},
        {"doubling", binaryGraph(doubling), "more than"},
        {"shared deep object", binaryGraph(shared), "deeper"},
        {"cycle", binaryGraph({{3}, {2}}), "itself"},
        {"reference out of range", binaryGraph({{7}}), "bad reference"},
        {"ASCII key holding NUL", binaryGraph({{}}, "\x52\x61\x00"sv), "key that is not"},
        {"UTF-16 key holding NUL", binaryGraph({{}}, "\x62\x00\x61\x00\x00"sv), "key that is not"},
        {"array as key", binaryGraph({{}}, "\xa0"), "key that is not"},
        // Object 2 starts at byte 19: its marker, the marker of a 4-byte count, the count.
        {"count beyond the bytes",
         binaryGraph({std::vector<std::uint32_t>(20, 1)}).replace(21, 4, "\x7f\xff\xff\xff"),
         "bad object"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto refused = parseText(testCase.bytes);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find(testCase.reason), std::string::npos) << refused.error();
    }

    // One long string, the key, referred to 20,000 times: few values, but 80 MB once each
    // reference is copied out (a 76 KB list took 1.3 GB). Just under the byte bound, it is read.
    const std::string longKey = "\x5f\x11\x0f\xa0" + std::string(4000, 'a');
    const auto copiedOut = parseText(binaryGraph({std::vector<std::uint32_t>(20'000, 1)}, longKey));
    ASSERT_FALSE(copiedOut.ok());
    EXPECT_NE(copiedOut.error().find("bytes of strings and data"), std::string::npos)
        << copiedOut.error();
    // With 4000 references the copies come to 16 MB, a fifth of the list above.
    const auto withinBytes = parseText(binaryGraph({std::vector<std::uint32_t>(4000, 1)}, longKey));
    EXPECT_TRUE(withinBytes.ok()) << withinBytes.error();

    // The same builder makes lists that are read, so the refusals above are about the graphs.
    const auto fine = parseText(binaryGraph({{3, 3}, {}}));
    ASSERT_TRUE(fine.ok()) << fine.error();
    // Both references to the same empty array count as elements, so sharing an object is not in
    // itself refused.
    EXPECT_EQ(fine->value("k")->get<PropertyListArray>()->size(), 2u);
}

}  // namespace
}  // namespace platform::foundation
