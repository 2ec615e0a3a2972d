#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "propertylist/Reader.h"
#include "propertylist/XmlWriter.h"

namespace skelvane::propertylist {
namespace {

Data bytes(std::initializer_list<unsigned char> values) {
    Data data;
    for (unsigned char value : values) {
        data.push_back(std::byte{value});
    }
    return data;
}

// Every kind, with the values a writer gets wrong: markup characters in keys and strings, a
// negative integer, base64 of every padding, dates on both sides of the reference date.
Dictionary everyKind() {
    Dictionary nested;
    nested.set("inner", Value(Array{Value(true), Value(false), Value(Array{})}));
    std::vector<Entry> entries;
    entries.push_back({"a&b<c>", Value(std::string("x < y && y > \"z\""))});
    entries.push_back({"negative", Value(std::int64_t{-42})});
    entries.push_back({"largest", Value(std::int64_t{INT64_MAX})});
    entries.push_back({"real", Value(0.1)});
    entries.push_back({"after", Value(Date{86'400 + 3'723, 0})});
    entries.push_back({"before", Value(Date{-1, 0})});
    entries.push_back({"data1", Value(bytes({0xff}))});
    entries.push_back({"data2", Value(bytes({0x00, 0x10}))});
    entries.push_back({"data3", Value(bytes({0xfb, 0xef, 0xbe}))});
    entries.push_back({"empty", Value(std::string())});
    entries.push_back({"nested", Value(std::move(nested))});
    return Dictionary(std::move(entries));
}

TEST(XmlWriter, WhatItWritesReadsBackTheSame) {
    const auto xml = writeXml(everyKind());
    ASSERT_TRUE(xml) << xml.error();
    const auto read = readDictionary(*xml);
    ASSERT_TRUE(read) << read.error() << "\n" << *xml;

    EXPECT_EQ(*read->string("a&b<c>"), "x < y && y > \"z\"");
    EXPECT_EQ(*read->find("negative")->get<std::int64_t>(), -42);
    EXPECT_EQ(*read->find("largest")->get<std::int64_t>(), INT64_MAX);
    EXPECT_EQ(*read->find("real")->get<double>(), 0.1);
    EXPECT_EQ(*read->find("after")->get<Date>(), (Date{86'400 + 3'723, 0}));
    EXPECT_EQ(*read->find("before")->get<Date>(), (Date{-1, 0}));
    EXPECT_EQ(*read->find("data1")->get<Data>(), bytes({0xff}));
    EXPECT_EQ(*read->find("data2")->get<Data>(), bytes({0x00, 0x10}));
    EXPECT_EQ(*read->find("data3")->get<Data>(), bytes({0xfb, 0xef, 0xbe}));
    EXPECT_EQ(*read->string("empty"), "");
    const auto* inner = read->find("nested")->get<Dictionary>()->find("inner")->get<Array>();
    ASSERT_EQ(inner->size(), 3u);
    EXPECT_EQ(*(*inner)[0].get<bool>(), true);
    EXPECT_EQ(*(*inner)[1].get<bool>(), false);
    EXPECT_TRUE((*inner)[2].get<Array>()->empty());
    EXPECT_EQ(read->size(), everyKind().size());

    // Writing what was read gives the same text: nothing was lost or reordered on the way.
    EXPECT_EQ(writeXml(*read).valueOr(""), *xml);
}

TEST(XmlWriter, RefusesAValueItCannotWrite) {
    Dictionary dictionary;
    dictionary.set("uid", Value());
    EXPECT_FALSE(writeXml(dictionary));
}

TEST(Dictionary, SetReplacesAndRemoveTakesAwayKeepingKeysInOrder) {
    Dictionary dictionary(
        {Entry{"b", Value(std::string("1"))}, Entry{"d", Value(std::string("2"))}});
    dictionary.set("c", Value(std::string("3")));
    dictionary.set("b", Value(std::string("4")));
    dictionary.remove("d");
    dictionary.remove("missing");
    std::string keys;
    for (const Entry& entry : dictionary.entries()) {
        keys += entry.key + "=" + *entry.value.get<std::string>() + " ";
    }
    EXPECT_EQ(keys, "b=4 c=3 ");
}

}  // namespace
}  // namespace skelvane::propertylist
