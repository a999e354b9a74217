// Reading untrusted JSON: the parse and the typed accessors never throw.
#include "save/json_read.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(JsonReadTest, TheParseIsBoundedAndCatchesWhatTheReaderThrows) {
    // The length is separate from the text so that a case can cut it short, and std::string lets a
    // text hold zero bytes.
    struct Case {
        std::string text;
        std::size_t len;
        bool parses;
    };
    // Nesting deep enough to make the reader throw; parseJson has to turn that into an empty
    // result.
    const std::string deep(5000, '[');
    const Case cases[] = {
        {"{\"a\":1}", 7, true},
        {"{\"a\":1} trailing", 7, true},
        {"{\"a\":1}", 5, false},                       // the length bounds the parse
        {std::string("{\"a\":1}\0{", 9), 9, true},     // so does the first zero byte
        {std::string("{\"a\"\0:1}", 8), 8, false},
        {"{\"a\": /* note */ 1} // end", 26, true},   // comments are allowed
        {deep, deep.size(), false},                   // the reader throws past 1,000 levels
        {"", 0, false},
        {"<html>", 6, false},
    };
    for (const Case& c : cases) EXPECT_EQ(parseJson(c.text.data(), c.len).has_value(), c.parses) << c.text.substr(0, 30);
    // A null pointer is refused even with a length that is not zero.
    EXPECT_FALSE(parseJson(nullptr, 4));
}

TEST(JsonReadTest, AccessorsTestTheTypeFirst) {
    // The length may exceed the text, because the zero byte at its end stops the parse.
    auto root = parseJson(R"({"i":-7,"big":4294967296,"s":"x","b":true,"a":[1,"two"],"o":{"k":1},"r":2.5})", 200);
    ASSERT_TRUE(root);
    const Json::Value& r = *root;
    EXPECT_EQ(jsonInt32(r, "i"), -7);
    // 4294967296 is 2 to the 32nd, one more than 32 bits can hold. It is reported as absent, not
    // cut to 0, while the 64-bit accessor returns it.
    EXPECT_EQ(jsonInt32(r, "big"), std::nullopt);
    EXPECT_EQ(jsonInt64(r, "big"), 4294967296LL);
    EXPECT_EQ(jsonInt32(r, "s"), std::nullopt);
    EXPECT_EQ(jsonInt32(r, "r"), std::nullopt);
    EXPECT_EQ(jsonText(r, "s"), "x");
    EXPECT_EQ(jsonText(r, "i"), std::nullopt);
    EXPECT_EQ(jsonBool(r, "b"), true);
    EXPECT_EQ(jsonBool(r, "i"), std::nullopt);
    EXPECT_TRUE(jsonArray(r, "a"));
    EXPECT_FALSE(jsonArray(r, "o"));
    EXPECT_TRUE(jsonObject(r, "o"));
    EXPECT_FALSE(jsonObject(r, "a"));
    EXPECT_EQ(jsonInt32(r, "missing"), std::nullopt);

    // On values of another kind than the accessor expects, nothing throws.
    const Json::Value& list = *jsonArray(r, "a");
    // Lookups return a pointer, null when nothing fits, and the as... functions accept null. Calls
    // can therefore be chained without a check in between.
    EXPECT_EQ(asInt32(jsonElement(list, 0)), 1);
    EXPECT_EQ(asText(jsonElement(list, 0)), std::nullopt);
    EXPECT_EQ(asText(jsonElement(list, 1)), "two");
    EXPECT_FALSE(jsonElement(list, 2));
    EXPECT_FALSE(jsonElement(r, 0)) << "an object is not an array";
    EXPECT_FALSE(jsonMember(list, "a")) << "an array has no members";
    EXPECT_EQ(jsonInt32(Json::Value("text"), "a"), std::nullopt);
    EXPECT_FALSE(asInt64(nullptr));
}

TEST(JsonReadTest, TheCompactTextOrdersKeysByByteWithOneLineEnd) {
    Json::Value root;
    root["b"] = 1;
    root["B"] = "x";
    root["a"] = Json::Value(Json::arrayValue);
    root["a"].append(2);
    // 'B' is 0x42, 'a' 0x61 and 'b' 0x62, so the upper-case key comes first, whatever the order of
    // insertion.
    EXPECT_EQ(compactJson(root), "{\"B\":\"x\",\"a\":[2],\"b\":1}\n");
}

}  // namespace
