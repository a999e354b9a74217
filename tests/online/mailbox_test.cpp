/*
 * Feeds answers and writes through the Firebase manager on a fake cloud database, and checks what
 * they leave in the mail list, the new-mail mark, the popup boxes and the database nodes. Mailbox
 * answers enter by the native callback and need two turns of posted work before the mails can be
 * seen, while the version check travels through a read of the database itself. The mail list, the
 * options and the record of broadcast keys outlive a test, so the fixture empties them. The last
 * test is built with the operator tools alone and scripts the random source to steer what is
 * written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/rules/mail.h"
#include "firebase_fixture.h"
#include "online/app_firebase.h"
#include "online/firebase_dispatch.h"
#include "online/jni_helpers.h"
#include "platform/base/system.h"
#include "save/json_read.h"

namespace {

using testing_support::FirebaseFixture;
using testing_support::runPosted;

// Milliseconds. The broadcast window below opens 500 seconds after this moment, and the test mails
// carry it as their sendtime.
constexpr std::int64_t kNow = 1'700'000'000'000;

class MailboxTest : public FirebaseFixture {
protected:
    // A key left in broadcastMailList would keep a broadcast mail of the same key from arriving in
    // the next test, so the record is emptied along with the mails and the mark.
    void SetUp() override {
        FirebaseFixture::SetUp();
        pinClock(kNow);
        mailInfo.clear();
        SaveManager::In()->broadcastMailList.clear();
        optionInfo.mailNew = 0;
    }
    void TearDown() override {
        mailInfo.clear();
        FirebaseFixture::TearDown();
    }
    // The answer of id 1 for that mailbox kind, run to its end.
    static void answer(const std::string& value, std::int64_t kind) {
        // The first turn runs the answer's dispatch, and the second runs the insertion of the
        // mails, which the dispatch itself posts. With one turn alone the list would still be
        // without them.
        AppFirebase::nativeFirebaseReadValue(value, firebase_id::kMailbox, kind);
        runPosted();
        runPosted();
    }
};

// A personal mailbox's children: the mails made, and those skipped.
TEST_F(MailboxTest, PersonalMailsArriveAndBadOnesAreSkipped) {
    // The columns after mails are compared for rows that expect a mail; in the others they are
    // fillers.
    struct Row {
        const char* name;
        const char* value;
        int mails;
        int kind, count, msg, option;
        std::int64_t time;
        const char* sender;
    };
    // The numbers are picked to show that ranges are checked before a value is narrowed: 257 cut
    // to 8 bits would pass for kind 1, and 65536 cut to 16 bits would pass for text 0. A value
    // given as text does not lose the mail but counts as 0, and missing members give 0 or an empty
    // sender.
    const Row rows[] = {
        {"full", R"({"k1": {"type": 1, "value": 500, "msg": 145, "option": 3, "sendtime": 1600000000000, "sender": "Ann"}})",
         1, 1, 500, 145, 3, 1600000000000, "Ann"},
        {"value as text", R"({"k1": {"type": 10, "value": "3"}})", 1, 10, 0, 0, 0, 0, ""},
        {"no integer type", R"({"k1": {"type": "1", "value": 3}, "k2": {"value": 3}})", 0, 0, 0, 0, 0, 0, ""},
        {"type outside the goods kinds", R"({"k1": {"type": 257, "value": 3}, "k2": {"type": 5}})", 0, 0, 0, 0, 0, 0, ""},
        {"text number outside 16 bits", R"({"k1": {"type": 1, "msg": 65536}, "k2": {"type": 1, "msg": -1}})", 0, 0, 0, 0, 0, 0,
         ""},
        {"an operator", R"({"k1": {"type": 99, "value": 3016, "option": 7}})", 1, 99, 3016, 0, 7, 0, ""},
        {"no children", "{}", 0, 0, 0, 0, 0, 0, ""},
        {"not JSON", "oops", 0, 0, 0, 0, 0, 0, ""},
        {"a child not an object", R"({"k1": 5})", 0, 0, 0, 0, 0, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        mailInfo.clear();
        // Put back to 0 so that the 1 expected below has to come from this row's answer.
        optionInfo.mailNew = 0;
        platform::clearLog();
        answer(r.value, 2);
        ASSERT_EQ(int(mailInfo.size()), r.mails);
        EXPECT_EQ(optionInfo.mailNew, 1) << "the new-mail mark goes on whatever arrived";
        // At least two SaveManager calls are logged even for the rows that bring no mail.
        EXPECT_TRUE(testing_support::recordedCalls({"SaveManager"}).size() >= 2u);
        // The list is empty for these rows, so there is no first mail to look at.
        if (r.mails == 0) continue;
        const MailInfo& m = *mailInfo[0];
        // The names cross over here: the mail's type holds the mailbox kind passed to answer, and
        // its id holds the "type" member of the JSON.
        EXPECT_EQ(m.type, 2);
        EXPECT_EQ(m.id, r.kind);
        EXPECT_EQ(m.cnt, r.count);
        EXPECT_EQ(m.msg, r.msg);
        EXPECT_EQ(m.flag, r.option);
        EXPECT_EQ(m.time, r.time);
        EXPECT_EQ(m.sender, r.sender);
    }
}

// Two mails with one time: the later arrival comes first.
TEST_F(MailboxTest, EqualTimesPutTheLaterArrivalFirst) {
    // The counts 1 and 2 tell the mails apart, since both carry the time 5.
    answer(R"({"a": {"type": 1, "value": 1, "sendtime": 5}})", 2);
    answer(R"({"b": {"type": 1, "value": 2, "sendtime": 5}})", 3);
    ASSERT_EQ(mailInfo.size(), 2u);
    EXPECT_EQ(mailInfo[0]->cnt, 2);
    EXPECT_EQ(mailInfo[0]->type, 3);
}

// Broadcast mails arrive within their window, once, with the time of receipt.
TEST_F(MailboxTest, BroadcastMailsArriveOnceWithinTheirWindow) {
    // At kNow the window of w1 is still 500 seconds away, w2 has no window at all, and w3 has a
    // kind that makes no mail.
    const std::string box = R"({"w1": {"type": 2, "value": 9, "t_start": 1700000500000, "t_end": 1800000000000},
                               "w2": {"type": 1, "value": 4},
                               "w3": {"type": 257, "value": 4}})";
    answer(box, 4);
    ASSERT_EQ(mailInfo.size(), 1u) << "only the mail without a window";
    EXPECT_EQ(mailInfo[0]->cnt, 4);
    EXPECT_EQ(mailInfo[0]->type, 4);
    EXPECT_EQ(mailInfo[0]->time, GameManager::In()->getUtcMillis());
    // The recorded keys are what stops a mail from coming twice. As w1 is left out of them, it can
    // still arrive once its window opens.
    EXPECT_EQ(SaveManager::In()->broadcastMailList, (std::vector<std::string>{"w2", "w3"}))
        << "the skipped kind is recorded, the early one is not";
    EXPECT_EQ(optionInfo.mailNew, 1);

    answer(box, 4);
    EXPECT_EQ(mailInfo.size(), 1u) << "nothing new, nothing again";

    // Now 600 seconds after kNow, so 100 seconds into the window of w1 and well before its end.
    pinClock(1'700'000'600'000);
    answer(box, 4);
    ASSERT_EQ(mailInfo.size(), 2u);
    EXPECT_EQ(mailInfo[0]->cnt, 9);
    EXPECT_EQ(mailInfo[0]->time, GameManager::In()->getUtcMillis());
    answer(box, 4);
    EXPECT_EQ(mailInfo.size(), 2u);

    optionInfo.mailNew = 0;
    // A personal mailbox answer with the same text does turn the mark on, as the "not JSON" row
    // above shows.
    answer("oops", 4);
    EXPECT_EQ(optionInfo.mailNew, 0) << "a broadcast answer that is not JSON changes nothing";
}

// The version answer against the stored code; the stored code is 0 after any answer.
TEST_F(MailboxTest, TheVersionAnswerShowsItsUpdateBox) {
    struct Row {
        int stored;
        const char* value;  // null: the read failed
        std::vector<int> boxes;
    };
    // With 5 stored, a force of 6 is higher and gives box 16671. A force of 5 is not, so recommend
    // decides: 7 gives box 544, and 5 gives none. A stored 0 gives no box even against 6, and
    // neither does a failed read or an answer that is an array.
    const Row rows[] = {
        {5, R"({"force": 6})", {16671}},
        {5, R"({"force": 5, "recommend": 7})", {544}},
        {5, R"({"force": 5, "recommend": 5})", {}},
        {0, R"({"force": 6})", {}},
        {5, nullptr, {}},
        {5, "[6]", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value ? r.value : "(failed)");
        // Boxes of the row before are cleared and the engine gets a step, so that boxes() lists
        // this row's alone.
        MenuLayer::clearPopup(false);
        step();
        // Stored again for each row, because the answer before it left 0 behind.
        storeVersionCode(r.stored);
        // A null value stands for a missing node; the line after it makes the read fail outright,
        // which is a different answer.
        db->put("__options/android/version", r.value ? json(r.value) : Json::Value());
        if (!r.value) db->failRead(firebase_id::kVersion);
        FirebaseManager::In()->readVersion();
        db->settle();
        EXPECT_EQ(boxes(), r.boxes);
        EXPECT_EQ(loadVersionCode(), 0);
    }
}

// The account record: the social id when the social account is signed in,
// else the e-mail; without an e-mail one sign-out per process.
TEST_F(MailboxTest, TheAccountRecordAndTheMissingEmail) {
    db->signedIn = true;
    db->uid = "uid-1";
    db->email = "dev@x";
    FirebaseManager::In()->writeInfo();
    // The whole node is compared, so a facebookId written for an account without the social
    // sign-in would show up.
    EXPECT_EQ(db->node("infos/uid-1"), json(R"({"anonymous": true, "email": "dev@x"})"));

    java().react(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z",
                 [](const platform::jni::Call&) -> platform::jni::Answer { return true; }, true);
    java().answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string("1001"), true);
    FirebaseManager::In()->writeInfo();
    EXPECT_EQ(db->node("infos/uid-1/anonymous").asBool(), false);
    EXPECT_EQ(db->node("infos/uid-1/facebookId").asString(), "1001");
    // With the question gone the social account no longer counts as signed in, and the next writes
    // depend on the e-mail again.
    java().undefine(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", true);

    db->email.clear();
    // The record written above is removed, so that a null node later proves that nothing was
    // written.
    db->put("infos", Json::Value());
    // Each write gets its turn of posted work, so a second or third sign-out would have had its
    // chance to run.
    for (int k = 0; k < 3; ++k) {
        FirebaseManager::In()->writeInfo();
        runPosted();
    }
    EXPECT_EQ(java().callCount("JniFirebaseSignOut"), 1u);
    EXPECT_TRUE(db->node("infos").isNull());

    // The e-mail is back, which leaves the missing sign-in as the one reason for writing nothing.
    db->signedIn = false;
    db->email = "dev@x";
    FirebaseManager::In()->writeInfo();
    EXPECT_TRUE(db->node("infos").isNull()) << "signed out: nothing written";
}

// The refused sign-in's report: a new child holding the e-mail alone.
TEST_F(MailboxTest, TheRefusedSignInReportHoldsTheEmailAlone) {
    FirebaseManager::In()->writeErrorCodeWrongPassword("dev@x");
    EXPECT_TRUE(db->requests().empty()) << "written on the engine thread's next turn";
    runPosted();
    // The child's key is the first one the fake database makes up. Comparing the whole node shows
    // that the e-mail has no other member beside it.
    EXPECT_EQ(db->node("__options/password_failed"), json(R"({"-Kfake000001": {"email": "dev@x"}})"));
}

#ifdef QV_OPERATOR_TOOLS
// The test mails: the own mailbox's gift, then the social mailbox's draw, whose
// kinds 3 to 9 are drawn again; nothing while signed out.
TEST_F(MailboxTest, TheTestMailWriterFillsTheOwnMailboxes) {
    std::vector<std::uint32_t> draws;
    std::size_t next = 0;
    platform::sys::Sources sources;
    // Serves the scripted draws one by one, then zeros. It reads draws and next by reference, so a
    // row below steers it by assigning to them.
    sources.osRandom = [&](void* out, std::size_t size) {
        const std::uint32_t v = next < draws.size() ? draws[next++] : 0;
        std::memcpy(out, &v, std::min(size, sizeof v));
    };
    platform::sys::setSources(sources);
    pinClock(kNow);  // new sources put the OS clock back
    db->uid = "uid-1";
    FirebaseManager::In()->__writeMailbox();
    EXPECT_TRUE(db->requests().empty()) << "signed out: nothing written";

    db->signedIn = true;
    struct Row {
        const char* name;
        std::vector<std::uint32_t> draws;
        bool social;
        const char* own;
        const char* mail;
    };
    // The own mail's value is its draw plus one: 2 gives 3, and 0 gives 1. In the gold row the
    // first 1 gives the own value 2, the second 1 passes over the operator, 3 and 26 are thrown
    // back, the next 1 is kept as the kind, and 9999 gives the value 10000.
    const Row rows[] = {
        {"own mailbox only", {2}, false, R"({"type": 10, "value": 3, "sendtime": 1700000000000, "msg": 146})", nullptr},
        {"an operator", {0, 10}, true, R"({"type": 10, "value": 1, "sendtime": 1700000000000, "msg": 146})",
         R"({"type": 99, "value": 3016, "sendtime": 1700000000000, "msg": 145, "sender": "QA Tester"})"},
        {"gold after two redraws", {1, 1, 3, 26, 1, 9999}, true,
         R"({"type": 10, "value": 2, "sendtime": 1700000000000, "msg": 146})",
         R"({"type": 1, "value": 10000, "sendtime": 1700000000000, "msg": 145, "sender": "QA Tester"})"},
        {"kind 10", {0, 1, 10, 5}, true, R"({"type": 10, "value": 1, "sendtime": 1700000000000, "msg": 146})",
         R"({"type": 10, "value": 3, "sendtime": 1700000000000, "msg": 145, "sender": "QA Tester"})"},
        {"kind 16", {0, 1, 16, 9}, true, R"({"type": 10, "value": 1, "sendtime": 1700000000000, "msg": 146})",
         R"({"type": 16, "value": 10, "sendtime": 1700000000000, "msg": 145, "sender": "QA Tester"})"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Mails of the row before would break the check for exactly one child.
        db->put("mails", Json::Value());
        draws = r.draws;
        next = 0;
        if (r.social) {
            java().react(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z",
                         [](const platform::jni::Call&) -> platform::jni::Answer { return true; }, true);
            java().answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string("1001"), true);
        }
        FirebaseManager::In()->__writeMailbox();
        // Undone before the checks, so a failed assertion cannot leave the social account signed
        // in.
        if (r.social) java().undefine(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", true);
        EXPECT_EQ(next, r.draws.size()) << "every draw used";
        // Compared as texts: the stored clock and the parsed one differ in signedness.
        const Json::Value own = db->node("mails/firebase/uid-1");
        // The child's key is made up at the write, so the mail is found by position, which needs
        // at least one member to be there.
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(compactJson(own[own.getMemberNames()[0]]), compactJson(json(r.own)));
        const Json::Value social = db->node("mails/facebook/1001");
        if (!r.mail) {
            EXPECT_TRUE(social.isNull());
            continue;
        }
        ASSERT_EQ(social.size(), 1u);
        EXPECT_EQ(compactJson(social[social.getMemberNames()[0]]), compactJson(json(r.mail)));
    }
}
#endif

}  // namespace
