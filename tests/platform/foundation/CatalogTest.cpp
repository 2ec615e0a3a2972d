/*
 * Builds gettext binary catalogs in memory and checks which ones Catalog::parse accepts, which it
 * refuses and what lookup then finds. buildCatalog writes a well-formed catalog in either byte
 * order. The refusal tests start from such a catalog and overwrite chosen 32-bit fields through
 * poke32, or cut it short, so the rest of the input stays valid. The byte-order tests run once per
 * order over the shared sample, and the last test reads a catalog from disk instead.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/Catalog.h"
#include "tests/platform/foundation/AllocationCounter.h"

namespace platform::foundation {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A catalog laid out as msgfmt lays it out: header, table of originals, table of
// translations, then the strings, each followed by a NUL. No hash table.
std::vector<std::byte> buildCatalog(const Entries& entries, bool bigEndian) {
    std::vector<std::byte> out;
    auto put32 = [&out, bigEndian](std::uint32_t value) {
        for (int index = 0; index < 4; ++index) {
            // The value 28 comes out as 1c 00 00 00 in little-endian order and as 00 00 00 1c in
            // big-endian order.
            const int shift = bigEndian ? 8 * (3 - index) : 8 * index;
            out.push_back(static_cast<std::byte>((value >> shift) & 0xff));
        }
    };
    const auto count = static_cast<std::uint32_t>(entries.size());
    // The header is seven 32-bit words, hence 28 bytes, and each table entry is a length and an
    // offset, hence 8. For the six entries of the sample the originals start at 28, the
    // translations at 76 and the strings at 124.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    put32(0x950412de);
    put32(0);  // revision
    put32(count);
    put32(originals);
    put32(translations);
    put32(0);  // hash table size
    put32(translations + 8 * count);

    std::uint32_t offset = translations + 8 * count;
    std::string strings;
    // The first pass writes the table of originals and the second the table of translations, while
    // offset runs on through both. In the sample the empty msgid gets length 0 at offset 124,
    // "Cut" length 3 at 125 and "Paste" length 5 at 129. The length leaves out the final NUL but
    // counts a NUL inside a plural entry.
    for (const bool original : {true, false}) {
        for (const auto& [msgid, msgstr] : entries) {
            const std::string& text = original ? msgid : msgstr;
            put32(static_cast<std::uint32_t>(text.size()));
            put32(offset);
            offset += static_cast<std::uint32_t>(text.size() + 1);
            strings += text;
            strings.push_back('\0');
        }
    }
    for (const char c : strings) {
        out.push_back(static_cast<std::byte>(c));
    }
    return out;
}

// Overwrites four bytes in place. The caller must keep offset + 4 within the bytes, since nothing
// here checks it, and must pass the order the catalog was built with, or the field reads back as
// another number.
void poke32(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value,
            bool bigEndian) {
    for (std::size_t index = 0; index < 4; ++index) {
        const std::size_t shift = bigEndian ? 8 * (3 - index) : 8 * index;
        bytes[offset + index] = static_cast<std::byte>((value >> shift) & 0xff);
    }
}

using namespace std::string_literals;

// The msgids are deliberately usable unsorted: buildCatalog keeps this order, and lookups must
// still hit. The s suffix keeps the text after an embedded NUL, which a plain literal converted to
// a string would lose.
const Entries sample = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Cut", "Ausschneiden"},
    {"Paste", "Einfügen"},
    {"Copy", ""},
    {"%d file\0%d files"s, "%d Datei\0%d Dateien"s},
    {"menu\x04Quit", "Beenden"},
};

class CatalogByteOrder : public ::testing::TestWithParam<bool> {};

TEST_P(CatalogByteOrder, LooksUpExactMsgids) {
    // The built bytes are a temporary that is gone after this statement, so later lookups depend
    // on what the catalog holds itself.
    const auto catalog = Catalog::parse(buildCatalog(sample, GetParam()));
    ASSERT_TRUE(catalog.ok()) << catalog.error();

    const std::pair<std::string_view, const char*> cases[] = {
        {"Cut", "Ausschneiden"},
        {"Paste", "Einfügen"},
        {"%d file", "%d Datei"},
        {"menu\x04Quit", "Beenden"},
        // Misses: the header, an untranslated entry, near matches, a plural's second form.
        {"", nullptr},
        {"Copy", nullptr},
        {"cut", nullptr},
        {"Cu", nullptr},
        {"Cut ", nullptr},
        {"Quit", nullptr},
        {"%d files", nullptr},
        {std::string_view("%d file\0%d files", 16), nullptr},
    };
    for (const auto& [msgid, translation] : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(msgid)));
        const std::string* found = catalog->lookup(msgid);
        if (translation == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, translation);
        }
    }
    // Six entries less the header and the untranslated "Copy" leave four.
    EXPECT_EQ(catalog->size(), 4u);
}

TEST_P(CatalogByteOrder, RejectsTablesAndStringsOutsideTheBytes) {
    const bool bigEndian = GetParam();
    const std::vector<std::byte> good = buildCatalog(sample, bigEndian);
    const std::size_t firstOriginal = 28;
    const std::size_t firstTranslation = 28 + 8 * sample.size();
    // Each offset names one header word or one half of a table entry: length first, offset 4 bytes
    // later. Some values also catch 32-bit arithmetic that wraps: an originals table at 0xfffffff0
    // with 48 bytes of entries would seem to end at 32. The translations table placed 4 bytes
    // before the end would run 44 bytes past it.
    const struct {
        const char* name;
        std::size_t offset;
        std::uint32_t value;
    } corruptions[] = {
        {"bad magic", 0, 0x12345678},
        {"major revision 2", 4, 0x00020000},
        {"count beyond the bytes", 8, 0xffffffff},
        {"originals table beyond the end", 12, 0xfffffff0},
        {"translations table overlapping the end", 16, static_cast<std::uint32_t>(good.size() - 4)},
        {"original offset beyond the end", firstOriginal + 4, 0xffffff00},
        {"original length beyond the end", firstOriginal, static_cast<std::uint32_t>(good.size())},
        {"translation offset beyond the end", firstTranslation + 12, 0xfffffff0},
    };
    for (const auto& corruption : corruptions) {
        SCOPED_TRACE(corruption.name);
        std::vector<std::byte> bytes = good;
        poke32(bytes, corruption.offset, corruption.value, bigEndian);
        const auto refused = Catalog::parse(bytes);
        ASSERT_FALSE(refused.ok());
        EXPECT_FALSE(refused.error().empty());
    }

    // Minor revisions add optional tables and are read.
    std::vector<std::byte> minor = good;
    // The high 16 bits hold the major revision and the low 16 the minor, so this is 1.1, while
    // 0x00020000 above is 2.0.
    poke32(minor, 4, 0x00010001, bigEndian);
    EXPECT_TRUE(Catalog::parse(minor).ok());

    // Every cut before the final NUL loses part of a table or of a string.
    for (std::size_t length = 0; length + 1 < good.size(); ++length) {
        EXPECT_FALSE(Catalog::parse(std::span(good).first(length)).ok())
            << "prefix of " << length << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, CatalogByteOrder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "BigEndian" : "LittleEndian";
                         });

// Descriptors that all point at the same long run of bytes made the copies quadratic in the
// catalog's size (256 KB took 2 GB); strings may reference each byte once, in total.
TEST(Catalog, RefusesStringsThatReferenceMoreBytesThanItHolds) {
    Entries entries;
    for (int index = 0; index < 500; ++index) {
        entries.emplace_back("msgid " + std::to_string(index), "translation");
    }
    const std::vector<std::byte> good = buildCatalog(entries, false);
    ASSERT_TRUE(Catalog::parse(good).ok());
    // With 500 entries the translations table starts at 4028 and the strings at 8028.
    const std::size_t translations = 28 + 8 * entries.size();
    const std::size_t strings = translations + 8 * entries.size();
    std::vector<std::byte> overlapping = good;
    // Each translation now claims the whole string area, which ends exactly at the end of the
    // bytes, so no single entry reaches outside. Only the sum gives it away: 500 times 10,890
    // bytes is over 5 MB, from a catalog of 18,918 bytes.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        poke32(overlapping, translations + 8 * index,
               static_cast<std::uint32_t>(good.size() - strings), false);
        poke32(overlapping, translations + 8 * index + 4, static_cast<std::uint32_t>(strings),
               false);
    }
    const auto refused = Catalog::parse(overlapping);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "catalog strings reference more bytes than the catalog holds");
}

TEST(Catalog, RepeatedMsgidKeepsItsFirstTranslation) {
    const auto catalog = Catalog::parse(buildCatalog({{"Cut", "first"}, {"Cut", "second"}}, false));
    ASSERT_TRUE(catalog.ok());
    EXPECT_EQ(*catalog->lookup("Cut"), "first");
}

TEST(Catalog, LookupDoesNotAllocate) {
    const auto catalog = Catalog::parse(buildCatalog(sample, false));
    ASSERT_TRUE(catalog.ok());
    // The counter covers the whole program, so only the two lookups stand between the readings.
    // The expectations wait until after the second one, because an assertion could allocate too.
    const std::size_t before = allocationCount();
    const std::string* hit = catalog->lookup("Paste");
    const std::string* miss =
        catalog->lookup("a msgid long enough to defeat any small-string buffer");
    const std::size_t after = allocationCount();
    EXPECT_NE(hit, nullptr);
    EXPECT_EQ(miss, nullptr);
    EXPECT_EQ(after, before);
}

TEST(Catalog, ReadsWhatMsgfmtWrites) {
    std::ifstream in(SKELVANE_TEST_CATALOG_DIR "/fr.mo", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened yields an empty string, which the next line reports.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(text.empty());
    const auto catalog = Catalog::parse(std::as_bytes(std::span(text.data(), text.size())));
    ASSERT_TRUE(catalog.ok()) << catalog.error();
    EXPECT_EQ(*catalog->lookup("Cut"), "Couper");
    EXPECT_EQ(*catalog->lookup("Paste Item Here"), "Coller l’élément ici");
    EXPECT_EQ(*catalog->lookup("%d file"), "%d fichier");
    EXPECT_EQ(*catalog->lookup("menu\x04Quit"), "Quitter");
    EXPECT_EQ(catalog->lookup("Quit"), nullptr);
    EXPECT_EQ(catalog->lookup("Settings…"), nullptr);
    EXPECT_EQ(catalog->lookup("Untranslated"), nullptr);
    EXPECT_EQ(catalog->lookup(""), nullptr);
}

}  // namespace
}  // namespace platform::foundation
