/*
 * Checks that hMailInsert keeps the global mailInfo list ordered from latest to earliest time,
 * fills in each field, and leaves the list as the only owner of a mail. The fixture empties the
 * list around each test and notes the live object count, against which leaks are measured.
 */
#include "app/rules/mail.h"

#include <gtest/gtest.h>

#include "platform/engine/ref.h"

namespace {

class MailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mailInfo.clear();
        live_ = eng::Ref::liveCount();
    }
    void TearDown() override { mailInfo.clear(); }

    static std::vector<std::string> senders() {
        std::vector<std::string> out;
        for (const auto& m : mailInfo) out.push_back(m->sender);
        return out;
    }

    std::int64_t live_ = 0;
};

TEST_F(MailTest, ANewMailGoesAfterTheLaterOnesAndBeforeOnesOfTheSameTime) {
    hMailInsert(1, 2, 300, 7, 20, "twenty", 0);
    hMailInsert(1, 2, 300, 7, 30, "thirty", 0);
    hMailInsert(1, 2, 300, 7, 10, "ten", 0);
    // Its time equals that of "twenty", so it goes just before that mail and after "thirty".
    hMailInsert(4, 100, 1234, 9, 20, "new", 5);
    EXPECT_EQ(senders(), (std::vector<std::string>{"thirty", "new", "twenty", "ten"}));
    for (const auto& m : mailInfo) EXPECT_EQ(m->getReferenceCount(), 1u);  // the list's

    const MailInfo& mail = *mailInfo[1];
    EXPECT_EQ(mail.type, 4);
    EXPECT_EQ(mail.id, 100);
    EXPECT_EQ(mail.cnt, 1234u);
    EXPECT_EQ(mail.msg, 9);
    EXPECT_EQ(mail.time, 20);
    EXPECT_EQ(mail.flag, 5u);

    EXPECT_EQ(eng::Ref::liveCount(), live_ + 4);
    // The list held the sole references, so clearing it must bring the object count back to the
    // start.
    mailInfo.clear();
    EXPECT_EQ(eng::Ref::liveCount(), live_);
}

TEST_F(MailTest, AMailOlderThanAllGoesLastANewerOneFirst) {
    hMailInsert(0, 1, 5, 0, 100, "a", 0);
    hMailInsert(0, 1, 5, 0, -1, "old", 0);
    hMailInsert(0, 1, 5, 0, 101, "newest", 0);
    EXPECT_EQ(senders(), (std::vector<std::string>{"newest", "a", "old"}));
}

}  // namespace
