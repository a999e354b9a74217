/*
 * Writes lines through platform::log and reads them back from the kept list and from standard
 * error. Each kept line holds its level, tag and formatted text, and the list is bounded, so the
 * oldest lines give way to new ones. The echo to standard error has its own level threshold, which
 * does not affect what is kept.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <string>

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
    // More than twice the 4,096 lines allowed below, so old lines must be dropped during the run.
    for (int i = 0; i < 10000; ++i) platform::log(platform::LogLevel::Debug, "t", "line %d", i);
    auto lines = platform::logLines();
    EXPECT_LE(lines.size(), 4096u);
    EXPECT_EQ(lines.back().text, "line 9999");
}

TEST_F(LogTest, AnOverlongLineIsKeptCutNotLost) {
    const std::string longText(3000, 'x');
    // The '!' is character 3,001, so a kept text made of 'x' alone proves that the end was dropped
    // and not the middle.
    platform::log(platform::LogLevel::Error, "t", "%s!", longText.c_str());
    platform::log(platform::LogLevel::Info, "t", "after");
    auto lines = platform::logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GE(lines[0].text.size(), 512u);
    EXPECT_LT(lines[0].text.size(), longText.size());
    EXPECT_EQ(lines[0].text.find_first_not_of('x'), std::string::npos) << "cut at the end";
    EXPECT_EQ(lines[1].text, "after");
}

TEST_F(LogTest, TheEchoPrintsTheLinesFromItsLevelUp) {
    using platform::LogLevel;
    auto logEachLevel = [] {
        for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error})
            platform::log(level, "t", "at %d", int(level));
    };
    struct Case {
        const char* name;
        void (*set)();
        const char* echoed;
    };
    const Case cases[] = {
        {"off", [] { platform::setLogEcho(false); }, ""},
        {"errors", [] { platform::setLogEchoFrom(LogLevel::Error); }, "E/t: at 3\n"},
        {"warnings up", [] { platform::setLogEchoFrom(LogLevel::Warn); }, "W/t: at 2\nE/t: at 3\n"},
        {"all", [] { platform::setLogEcho(true); }, "D/t: at 0\nI/t: at 1\nW/t: at 2\nE/t: at 3\n"},
    };
    for (const Case& c : cases) {
        // The setting holds until the next call, so each case sets its own before anything is
        // logged.
        c.set();
        testing::internal::CaptureStderr();
        logEachLevel();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.echoed) << c.name;
    }
    platform::setLogEcho(false);
    // Four cases of four levels each give 16 lines.
    EXPECT_EQ(platform::logLines().size(), 16u);  // every line is kept, echoed or not
}

}  // namespace
