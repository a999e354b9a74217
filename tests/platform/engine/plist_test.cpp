// The property-list parser, on a sprite sheet and on broken input.
#include "platform/engine/plist.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/files.h"
#include "platform/engine/types.h"
#include "support/fresh_platform.h"

namespace {

using namespace eng;

// Shared by the parser test and the asset test below. It holds the forms a sheet can use: a
// comment between elements, an escaped ampersand in a key, nested dictionaries, both booleans, an
// integer, a real, and an array with an empty string and an empty dictionary.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
      <!-- a trimmed frame -->
      <key>popup_close</key>
      <dict>
        <key>frame</key><string>{{2,4},{60,58}}</string>
        <key>offset</key><string>{1,-2}</string>
        <key>rotated</key><false/>
        <key>sourceSize</key><string>{70,68}</string>
      </dict>
      <key>title &amp; door</key>
      <dict>
        <key>frame</key><string>{{64,0},{32,32}}</string>
        <key>rotated</key><true/>
      </dict>
    </dict>
    <key>metadata</key>
    <dict>
      <key>format</key><integer>2</integer>
      <key>scale</key><real>0.5</real>
      <key>size</key><string>{128,64}</string>
      <key>textureFileName</key><string>41_popup.png</string>
      <key>tags</key><array><string>a</string><integer>-3</integer><string/><dict/></array>
    </dict>
  </dict>
</plist>
)";

TEST(PlistTest, ASpriteSheetParsesIntoItsValueTree) {
    std::string error;
    auto root = plist::parse(kSheet, &error);
    // A failed parse gives an empty result, and the lines below dereference it, so the test has to
    // stop here. The parser's message is printed with the failure.
    ASSERT_TRUE(root) << error;
    const Value& frames = (*root)["frames"];
    ASSERT_EQ(frames.getType(), Value::Type::Map);
    EXPECT_EQ(frames.asValueMap().size(), 2u);
    const Value& close = frames["popup_close"];
    // The parser leaves geometry as plain text; the rectangle, point and size are read from it by
    // separate functions. Here {{2,4},{60,58}} becomes origin (2, 4) and size 60 by 58.
    EXPECT_EQ(rectFromString(close["frame"].asString()), Rect(2, 4, 60, 58));
    EXPECT_EQ(vec2FromString(close["offset"].asString()), Vec2(1, -2));
    EXPECT_EQ(sizeFromString(close["sourceSize"].asString()), Size(70, 68));
    EXPECT_FALSE(close["rotated"].asBool());
    // Keys are stored decoded, so the lookup uses a plain ampersand where the text has an entity.
    EXPECT_TRUE(frames["title & door"]["rotated"].asBool());

    const Value& meta = (*root)["metadata"];
    EXPECT_EQ(meta["format"].asInt(), 2);
    // The type is checked apart from the value, because asInt also converts text and would accept
    // a string that reads 2.
    EXPECT_EQ(meta["format"].getType(), Value::Type::Integer);
    EXPECT_DOUBLE_EQ(meta["scale"].asDouble(), 0.5);
    EXPECT_EQ(meta["textureFileName"].asString(), "41_popup.png");
    const auto& tags = meta["tags"].asValueVector();
    // Self-closing elements count as entries: the four are "a", -3, an empty string and an empty
    // dictionary. The size check is fatal because the indexing below relies on it.
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[1].asInt(), -3);
    EXPECT_EQ(tags[2].asString(), "");
    EXPECT_EQ(tags[3].getType(), Value::Type::Map);
    EXPECT_TRUE(meta["absent"].isNull());
    // Looking up a key in something that is not a map gives a null value, just as an absent key
    // does, so lookups can be chained without testing each step.
    EXPECT_TRUE(meta["format"]["not a map"].isNull());
}

// Whitespace inside a string element is content and must not be trimmed. Named entities and
// character references, decimal (65 is A) and hexadecimal, are decoded in place.
TEST(PlistTest, TextKeepsEntitiesCharacterReferencesAndSpaces) {
    auto root = plist::parse("<plist><array><string> a &lt;b&gt; &#65;&#x263A; </string><string>x<!-- c -->y</string>"
                             "</array></plist>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->asValueVector()[0].asString(), " a <b> A\u263A ");
    // A comment inside a string is dropped and the text on both sides of it is joined.
    EXPECT_EQ(root->asValueVector()[1].asString(), "xy");
}

// Conversions never fail here: text is read as a number or a boolean, a real loses its fraction
// (2.5 gives 2), a null value reads as empty text, and a number seen as a map is an empty one.
TEST(PlistTest, ConversionsBetweenTextAndNumbers) {
    EXPECT_EQ(Value("42").asInt(), 42);
    EXPECT_FLOAT_EQ(Value("1.5").asFloat(), 1.5f);
    EXPECT_EQ(Value(std::int64_t(7)).asString(), "7");
    EXPECT_EQ(Value(2.5).asInt(), 2);
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_EQ(Value().asString(), "");
    EXPECT_TRUE(Value(3).asValueMap().empty());
}

// Each row pairs a faulty text with a fragment that its error message must contain. The rest of
// the wording may change without breaking the test.
TEST(PlistTest, BrokenListsAreRefusedWithTheLineOfTheFault) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "expected <plist>"},
        {"other root", "<dict></dict>", "not <plist>"},
        {"unterminated dict", "<plist>\n<dict>\n<key>a</key><string>b</string>\n", "unterminated <dict>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>", "expected a value"},
        {"value without key", "<plist><dict><string>a</string></dict></plist>", "expected <key>"},
        {"bad integer", "<plist>\n\n<integer>12x</integer></plist>", "bad integer"},
        {"bad real", "<plist><real></real></plist>", "bad real"},
        {"unknown element", "<plist><color>red</color></plist>", "unknown element"},
        {"unknown entity", "<plist><string>&nbsp;</string></plist>", "unknown entity"},
        {"mismatched close", "<plist><string>a</key></plist>", "expected </string>"},
        {"text after", "<plist><true/></plist>junk", "text after"},
        {"truncated tag", "<plist><string", "expected a value"},
    };
    for (const auto& c : cases) {
        // Names the row in any failure inside the loop, since the assertions are the same for all
        // of them.
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(plist::parse(c.text, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
    std::string error;
    plist::parse("<plist>\n\n<integer>12x</integer></plist>", &error);
    EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
}

using PlistAssetTest = testing_support::FreshPlatform;

TEST_F(PlistAssetTest, AssetsAreReadThroughTheFileLayer) {
    // The bytes are copied from the start of the text up to strlen, so the terminating zero is not
    // part of the asset and the parser has to go by the length.
    platform::Files::instance().registerAsset("ihd/41_popup.plist",
                                              platform::Bytes(kSheet, kSheet + std::strlen(kSheet)));
    std::string error;
    auto root = plist::loadAsset("ihd/41_popup.plist", &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ((*root)["metadata"]["format"].asInt(), 2);
    // A path that was never registered gives an empty result and a message, the same way a parse
    // failure does.
    EXPECT_FALSE(plist::loadAsset("ihd/missing.plist", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
