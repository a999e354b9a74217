/*
 * Checks the base64 encoder and decoder against known pairs in both directions, then gives the
 * decoder malformed input that it must refuse.
 */
#include "app/cipher/base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string encode(const std::string& s) {
    // One byte more than the encoded length leaves room for the end byte; the '?' filling means a
    // '\0' found there was written by the encoder.
    std::string out(std::size_t(base64EncodedLength(int(s.size()))) + 1, '?');
    int n = base64e(reinterpret_cast<const std::uint8_t*>(s.data()), out.data(), int(s.size()));
    EXPECT_EQ(out[std::size_t(n)], '\0');
    out.resize(std::size_t(n));
    return out;
}

bool decode(const std::string& text, std::string& out) {
    // Four characters give at most three bytes: "Zg==" gets a buffer of 4, and the reported count
    // of 1 cuts the result to "f".
    std::string buf(text.size() / 4 * 3 + 1, '\0');
    int n = -1;
    if (!base64d(text.data(), reinterpret_cast<std::uint8_t*>(buf.data()), &n, int(text.size()))) return false;
    out = buf.substr(0, std::size_t(n));
    return true;
}

TEST(Base64Test, TheStandardsExamplesBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(encode(plain), text);
        std::string back;
        ASSERT_TRUE(decode(text, back)) << text;
        EXPECT_EQ(back, plain);
    }
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9", "Zm9v\n"}) {
        std::string out;
        EXPECT_FALSE(decode(bad, out)) << bad;
    }
    std::uint8_t out[3];
    int n = 0;
    // A null text and a negative length must be refused as well, before anything is read.
    EXPECT_FALSE(base64d(nullptr, out, &n, 4));
    EXPECT_FALSE(base64d("Zm9v", out, &n, -4));
}

}  // namespace
