// The price texts, the content server's document and the legacy login record.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <string>

#include "save_fixture.h"

namespace {

using platform::Bytes;

// Price files are enciphered for device-1, so a test has to start the store under that id to read
// them, while login files use the fixed IV and load under any id.
class SmallFilesTest : public testing_support::SaveFixture {
protected:
    void putPrice(const std::string& json) { put("price.bin", enciphered(json, ivOf("device-1"))); }
    void putLogin(const std::string& json) { put("login.bin", enciphered(json, fixedIV())); }
    // Both readers treat loginInfo as zero-terminated text, the name from byte 0 and the password
    // from kLoginPassOffset, so the comparisons also depend on a stored terminator.
    static std::string loginName() { return reinterpret_cast<const char*>(loginInfo); }
    static std::string loginPass() { return reinterpret_cast<const char*>(loginInfo + kLoginPassOffset); }
};

TEST_F(SmallFilesTest, PriceElementsReplaceTheirTextOnlyWhenTheyAreTexts) {
    struct Case {
        const char* file;
        std::array<const char*, 10> texts;  // after a load over texts "k0".."k9"
    };
    const Case cases[] = {
        {R"({"price":["a","b","c","d","e","f","g","h","i","j","k","l"]})",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {R"({"price":["a","b","c"]})", {"a", "b", "c", "k3", "k4", "k5", "k6", "k7", "k8", "k9"}},
        {R"({"price":["a",5,null,"d",{"x":1}]})", {"a", "k1", "k2", "d", "k4", "k5", "k6", "k7", "k8", "k9"}},
        {R"({"price":"a"})", {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9"}},
        {R"({"other":["a"]})", {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9"}},
    };
    SaveManager* s = start("device-1");
    for (const Case& c : cases) {
        putPrice(c.file);
        // The texts are renewed before each load because an element that is no string leaves its
        // text alone, and a leftover from the case before could pass for a kept one. In the third
        // case 5, null and the object leave "k1", "k2" and "k4".
        for (int i = 0; i < 10; ++i) s->priceTexts[std::size_t(i)] = "k" + std::to_string(i);
        s->loadPriceInfo();
        for (int i = 0; i < 10; ++i) EXPECT_EQ(s->priceTexts[std::size_t(i)], c.texts[std::size_t(i)]) << c.file << " " << i;
    }
}

TEST_F(SmallFilesTest, ThePriceFileHoldsTheTenTextsCompactlyUnderTheDeviceIV) {
    SaveManager* s = start("device-1");
    EXPECT_FALSE(SaveManager::In()->path(SaveFile::Price).empty());
    for (int i = 0; i < 10; ++i) s->priceTexts[std::size_t(i)] = "$" + std::to_string(i);
    s->priceTexts[9] = "\xe2\x82\xa9 1,200";
    ASSERT_TRUE(s->savePriceInfo());
    EXPECT_EQ(deciphered(bytesOf("price.bin"), ivOf("device-1")),
              "{\"price\":[\"$0\",\"$1\",\"$2\",\"$3\",\"$4\",\"$5\",\"$6\",\"$7\",\"$8\",\"\\u20a9 1,200\"]}\n");
    const auto saved = s->priceTexts;
    EXPECT_EQ(start("device-1")->priceTexts, saved);

    // Before the load the store has no paths: a save does nothing.
    SaveManager::resetForTests();
    SaveManager::In()->priceTexts[0] = "$x";
    EXPECT_FALSE(SaveManager::In()->savePriceInfo());
    // Reading "$0" here shows that the refused save left the earlier file in place.
    EXPECT_EQ(start("device-1")->priceTexts[0], "$0");
}

TEST_F(SmallFilesTest, ADownloadIsKeptByteForByteOnlyWhenItParses) {
    SaveManager* s = start("device-1");
    const std::string doc = "{\"b\": 1,\n \"a\": [true]}";
    ASSERT_TRUE(s->saveDataCdn(doc.c_str(), int(doc.size())));
    Bytes kept = bytesOf("info.bin");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), doc) << "as received: no line end, no reordering";

    struct Case {
        const char* text;
        int len;
    };
    // The text {"a":1} has 7 bytes, so a length of 5 ends it at the colon and the parse fails
    // although the rest is in memory. Zero, a negative length and a null pointer are refused too.
    const Case refused[] = {
        {"<html>error</html>", 18},
        {"{\"a\":", 5},
        {"{\"a\":1}", 5},   // the parse is bounded by the length
        {"{\"a\":1}", 0},
        {"{\"a\":1}", -1},
        {nullptr, 7},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(s->saveDataCdn(c.text, c.len)) << (c.text ? c.text : "null") << " " << c.len;
        // A refusal must leave the earlier download as it was, so the file is compared after each
        // case.
        EXPECT_EQ(bytesOf("info.bin"), kept);
    }
    // A document followed by bytes past its length: exactly len bytes are kept.
    ASSERT_TRUE(s->saveDataCdn("[1,2]garbage", 5));
    kept = bytesOf("info.bin");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "[1,2]");
}

TEST_F(SmallFilesTest, TheLoginTextsAreClearedThenTakenWhenTextsAndCut) {
    struct Case {
        std::string file;
        std::string name, pass;
    };
    const std::string forty(40, 'n');
    // The name holds 30 bytes and the password 15, so the 19-character password ends at "e". In
    // the third case the two-byte character would take bytes 30 and 31, so the name stops at 29.
    const Case cases[] = {
        {R"({"name":"ace","pass":"secret"})", "ace", "secret"},
        {"{\"name\":\"" + forty + "\",\"pass\":\"0123456789abcdefXYZ\"}", forty.substr(0, 30), "0123456789abcde"},
        // A cut never splits a character of two bytes.
        {"{\"name\":\"" + forty.substr(0, 29) + "\xc3\xa9x\"}", forty.substr(0, 29), ""},
        {R"({"name":7,"pass":["x"]})", "", ""},
        {R"({"pass":"p"})", "", "p"},
    };
    for (const Case& c : cases) {
        putLogin(c.file);
        // The fill leaves no zero byte in the record, so a missing or mistyped field reads as
        // empty only if the load during start-up cleared it first.
        std::memset(loginInfo, 'z', kLoginInfoBytes);
        start("device-1");
        EXPECT_EQ(loginName(), c.name) << c.file;
        EXPECT_EQ(loginPass(), c.pass) << c.file;
    }
}

TEST_F(SmallFilesTest, TheLoginRecordIsWrittenUnderTheFixedIVAndNeverLogged) {
    SaveManager* s = start("device-1");
    std::strcpy(reinterpret_cast<char*>(loginInfo), "pilot-name");
    std::strcpy(reinterpret_cast<char*>(loginInfo + kLoginPassOffset), "hunter2-pass");
    platform::clearLog();
    ASSERT_TRUE(s->saveDataLogin());
    EXPECT_EQ(deciphered(bytesOf("login.bin"), fixedIV()), "{\"name\":\"pilot-name\",\"pass\":\"hunter2-pass\"}\n");

    // The file does not depend on the device: it loads under another id.
    start("other-device");
    EXPECT_EQ(loginName(), "pilot-name");
    EXPECT_EQ(loginPass(), "hunter2-pass");
    SaveManager::In()->initDataLogin();
    // Two zero bytes would be enough to make both texts read as empty, so the whole record is
    // checked.
    for (int i = 0; i < kLoginInfoBytes; ++i) EXPECT_EQ(loginInfo[i], 0);

    for (const auto& l : platform::logLines()) {
        EXPECT_EQ(l.text.find("pilot-name"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("hunter2"), std::string::npos) << l.text;
    }
}

}  // namespace
