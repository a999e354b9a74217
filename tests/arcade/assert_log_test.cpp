/*
 * Checks the assert log as a ring of reports; the log outlasts a single test, so each one clears
 * it before it starts.
 */
#include "arcade/assert_log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(AssertLogTest, OnlyAFailingConditionIsReportedAndTheCallerGoesOn) {
    AssertLogClear();
    AssertLog(0, "actv.cpp:Summon", "fine", 1);
    EXPECT_EQ(AssertLogCount(), 0);
    AssertLog(1, "actv.cpp:Summon", "pool full", 224);
    ASSERT_EQ(AssertLogCount(), 1);
    EXPECT_STREQ(AssertLogLast()->location, "actv.cpp:Summon");
    EXPECT_STREQ(AssertLogLast()->message, "pool full");
    EXPECT_EQ(AssertLogLast()->value, 224);
    EXPECT_TRUE(AssertLogHas("full"));
    EXPECT_FALSE(AssertLogHas("empty"));
}

TEST(AssertLogTest, TheRingKeepsTheNewestAndCutsLongTexts) {
    AssertLogClear();
    for (int i = 0; i < kAssertRing + 10; ++i) AssertLog(1, "loc", "r", i);
    // The count runs on past the ring's size while the ring drops the oldest reports. The newest
    // value is kAssertRing + 9, so the oldest one kept, kAssertRing - 1 places back, is 10.
    EXPECT_EQ(AssertLogCount(), kAssertRing + 10);
    EXPECT_EQ(AssertLogLast()->value, kAssertRing + 9);
    EXPECT_EQ(AssertLogAt(kAssertRing - 1)->value, 10);
    EXPECT_EQ(AssertLogAt(kAssertRing), nullptr);
    std::string longText(500, 'x');
    AssertLog(1, longText.c_str(), longText.c_str(), 0);
    EXPECT_EQ(std::strlen(AssertLogLast()->message), sizeof(AssertReport::message) - 1);
    AssertLog(1, nullptr, nullptr, 0);
    EXPECT_STREQ(AssertLogLast()->message, "");
    AssertLogClear();
    EXPECT_EQ(AssertLogLast(), nullptr);
}

}  // namespace
