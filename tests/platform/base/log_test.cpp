#include "platform/base/log.h"

#include <gtest/gtest.h>

#include "support/fresh_platform.h"

namespace {

using LogTest = testing_support::FreshPlatform;

TEST_F(LogTest, LinesAreKeptWithLevelAndTag) {
    platform::log(platform::LogLevel::Warn, "sound", "effect %d ignored", 900);
    auto lines = platform::logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Warn);
    EXPECT_EQ(lines[0].tag, "sound");
    EXPECT_EQ(lines[0].text, "effect 900 ignored");
    EXPECT_TRUE(platform::logContains("900"));
    platform::clearLog();
    EXPECT_TRUE(platform::logLines().empty());
}

TEST_F(LogTest, ALongRunKeepsTheNewestLinesOnly) {
    for (int i = 0; i < 10000; ++i) platform::log(platform::LogLevel::Debug, "t", "line %d", i);
    auto lines = platform::logLines();
    EXPECT_LE(lines.size(), 4096u);
    EXPECT_EQ(lines.back().text, "line 9999");
}

}  // namespace
