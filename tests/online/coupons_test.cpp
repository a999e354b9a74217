/*
 * Drives the coupon checks of FirebaseManager against a fake cloud database and looks at what
 * reaches the player: a message box, or mails with a reward popup. A check sends three reads at
 * once (the account's receive node, the code, the reward), and their answers together decide
 * whether a claim is written. Mails are made only after that claim is taken. Tests put the nodes
 * first, start a check, then let settle() or single releases deliver the answers. The mail list,
 * the popups and the manager's coupon state are shared, so they are cleared between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/rules/mail.h"
#include "firebase_fixture.h"
#include "online/firebase_dispatch.h"
#include "save/json_read.h"
#include "shop/popup_coupon.h"

namespace {

using testing_support::FakeCloudDb;
using testing_support::FirebaseFixture;

// Lies between the two expiry times used below: a code with tm 4000000000000 is still valid at
// this moment, one with tm 1 has expired.
constexpr std::int64_t kNow = 1'700'000'000'000;

class CouponTest : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        pinClock(kNow);
        db->signedIn = true;
        db->uid = "uid-1";
        // The attempt number, the code in progress and the mail list live outside the fixture
        // object, so each test sets them to a known start.
        FirebaseManager::In()->couponAttempt = 0;
        FirebaseManager::In()->couponCode.clear();
        mailInfo.clear();
    }
    void TearDown() override {
        mailInfo.clear();
        FirebaseFixture::TearDown();
    }
    // A several coupon's group with one code valid until later and its reward.
    void severalCode(const std::string& group, const std::string& code, const char* reward) {
        // The caller passes the group that the check derives from the code, its first two
        // characters in lower case: A1234 belongs to a1. The node has no id, which is what makes
        // the code count as unused.
        db->put("coupon/code/" + group + "/" + code, json(R"({"tm": 4000000000000})"));
        db->put("coupon/reward/" + group, json(reward));
    }
    // Requests are listed as soon as they are sent, so this can be compared before settle() has
    // answered anything.
    static std::vector<std::string> readPaths(const FakeCloudDb& db) {
        std::vector<std::string> out;
        for (const auto& r : db.requests())
            if (r.kind == FakeCloudDb::Kind::Read) out.push_back(r.path);
        return out;
    }
    // Counts over the whole request history of the test, not since the last check. A test with
    // several redemptions has to compare with an earlier count.
    std::size_t claims(int id) const {
        return std::size_t(std::count_if(db->requests().begin(), db->requests().end(),
                                         [id](const FakeCloudDb::Request& r) { return r.id == id; }));
    }
    // A successful redemption adds nothing to boxes(), so the reward popup has to be found by its
    // type.
    static bool rewardShown() {
        for (const auto& p : MenuLayer::popupArray)
            if (dynamic_cast<PopupCouponOpen*>(p.get())) return true;
        return false;
    }
    // Without this, a popup of the previous case would still be listed by the next boxes() or
    // found by rewardShown().
    void clearScreen() {
        MenuLayer::clearPopup(false);
        step();
    }
};

// "A1..." reads the account's receive node, its code in group a1 and the
// group's reward; the claim and the receive update land, one mail of gold.
// A second code of series "a" is refused; one of series "b" is not.
TEST_F(CouponTest, SeveralCouponRedeemsOncePerSeries) {
    // Three items but only one count: slot 0 becomes the mail of 5000, and items 2 and 10, which
    // have no count, make none.
    severalCode("a1", "A1234", R"({"item": [1, 2, 10], "icnt": [5000]})");
    FirebaseManager::In()->checkSeveralCoupon("A1234");
    EXPECT_EQ(readPaths(*db), (std::vector<std::string>{"coupon/receive/uid-1", "coupon/code/a1/A1234",
                                                         "coupon/reward/a1"}));
    db->settle();
    // The claim replaces the whole node, so the expiry time is gone and only the owner's id
    // remains.
    EXPECT_EQ(db->node("coupon/code/a1/A1234"), json(R"({"id": "uid-1"})"));
    // The key ends in the series letter, not the group. That is why A7777 from group a7 is refused
    // below while B1111 passes.
    EXPECT_EQ(db->node("coupon/receive/uid-1/ca").asString(), "A1234");
    EXPECT_EQ(db->node("coupon/receive/uid-1/ta").asInt64(), kNow);
    ASSERT_EQ(mailInfo.size(), 1u);
    EXPECT_EQ(mailInfo[0]->type, 1);
    EXPECT_EQ(mailInfo[0]->id, 1);
    EXPECT_EQ(mailInfo[0]->cnt, 5000);
    EXPECT_EQ(mailInfo[0]->msg, 332);
    EXPECT_EQ(mailInfo[0]->sender, "");
    EXPECT_TRUE(rewardShown());
    EXPECT_TRUE(FirebaseManager::In()->couponCode.empty());

    clearScreen();
    severalCode("a7", "A7777", R"({"item": [1], "icnt": [1]})");
    FirebaseManager::In()->checkSeveralCoupon("A7777");
    db->settle();
    // This box means the account has already used the series; a code claimed by someone else gives
    // 24848 instead, as the table in the next test shows.
    EXPECT_EQ(boxes(), std::vector<int>{24849});
    EXPECT_EQ(mailInfo.size(), 1u);

    clearScreen();
    severalCode("b1", "B1111", R"({"item": [2], "icnt": [7]})");
    FirebaseManager::In()->checkSeveralCoupon("B1111");
    db->settle();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(mailInfo.size(), 2u);
}

// The code and reward nodes' answers: each failure's box, or the mail made.
TEST_F(CouponTest, CodeAndRewardNodesDecideTheOutcome) {
    struct Row {
        const char* name;
        const char* code;    // null: no node
        const char* reward;  // null: no node
        std::vector<int> boxes;
        int mailKind, mailCount;  // -1: no mail
    };
    // An id decides for the used box whether or not a time is present, and a missing or unusable
    // reward gives 24851 even when the code is valid. The rows that mail stand last because the
    // claim count checked for failing rows covers the whole test.
    const Row rows[] = {
        {"expired", R"({"tm": 1})", R"({"item": [1], "icnt": [5]})", {24850}, -1, 0},
        {"used", R"({"id": "someone", "tm": 4000000000000})", R"({"item": [1], "icnt": [5]})", {24848}, -1, 0},
        {"used, no time", R"({"id": "someone"})", R"({"item": [1], "icnt": [5]})", {24848}, -1, 0},
        {"no code node", nullptr, R"({"item": [1], "icnt": [5]})", {24847}, -1, 0},
        {"no item", R"({"tm": 4000000000000})", R"({"icnt": [5]})", {24851}, -1, 0},
        {"no reward node", R"({"tm": 4000000000000})", nullptr, {24851}, -1, 0},
        {"reward not an object", R"({"tm": 4000000000000})", "[1]", {24851}, -1, 0},
        {"a plane", R"({"tm": 4000000000000})", R"({"item": [100], "icnt": [21]})", {}, 100, 21},
        {"a code node that is not an object", "5", R"({"item": [3], "icnt": [2]})", {}, 3, 2},
    };
    int k = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        clearScreen();
        mailInfo.clear();
        // Each row gets its own code and group, for example C1F in c1 for the first, so no node of
        // an earlier row is read again.
        const std::string code = "C" + std::to_string(++k) + "F";
        // Putting a null value leaves no node at the path, which is how the rows without a code or
        // reward are set up.
        db->put("coupon/code/c" + std::to_string(k) + "/" + code, r.code ? json(r.code) : Json::Value());
        db->put("coupon/reward/c" + std::to_string(k), r.reward ? json(r.reward) : Json::Value());
        // All rows share series c. Without this reset, the first row that mails would make the
        // next one fail as already used.
        db->put("coupon/receive", Json::Value());
        FirebaseManager::In()->checkSeveralCoupon(code);
        db->settle();
        EXPECT_EQ(boxes(), r.boxes);
        if (r.mailKind < 0) {
            EXPECT_TRUE(mailInfo.empty());
            // A failure must stop before the claim is written, not just before the mail is made.
            EXPECT_EQ(claims(firebase_id::kClaimSeveral), 0u);
        } else {
            ASSERT_EQ(mailInfo.size(), 1u);
            EXPECT_EQ(mailInfo[0]->id, r.mailKind);
            EXPECT_EQ(mailInfo[0]->cnt, r.mailCount);
        }
        db->requests();
    }
}

// The three answers in any order reach the claim once; an earlier attempt's
// answers after a new check are dropped.
TEST_F(CouponTest, AnswersInAnyOrderDecideOnceAndStaleAnswersAreDropped) {
    // The numbers are positions in sending order: 0 the receive node, 1 the code, 2 the reward.
    const std::vector<std::vector<std::size_t>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    int k = 0;
    for (const auto& order : orders) {
        SCOPED_TRACE(k);
        clearScreen();
        mailInfo.clear();
        db->put("coupon/receive", Json::Value());
        const std::string code = "D" + std::to_string(++k);
        severalCode("d" + std::to_string(k), code, R"({"item": [1], "icnt": [9]})");
        // Earlier rounds have already claimed, so only the difference shows that this round
        // claimed exactly once.
        const std::size_t claimsBefore = claims(firebase_id::kClaimSeveral);
        FirebaseManager::In()->checkSeveralCoupon(code);
        ASSERT_EQ(db->pending().size(), 3u);
        // Release by original position: each release shifts the later ones.
        std::vector<std::size_t> left = {0, 1, 2};
        for (std::size_t want : order) {
            // For the order 2, 0, 1 the released indexes are 2, 0 and 0: once 2 and 0 are gone,
            // the code's answer has moved to the front.
            const auto at = std::size_t(std::find(left.begin(), left.end(), want) - left.begin());
            db->release(at);
            left.erase(left.begin() + std::ptrdiff_t(at));
            testing_support::runPosted();
        }
        db->settle();
        EXPECT_EQ(claims(firebase_id::kClaimSeveral), claimsBefore + 1);
        EXPECT_EQ(mailInfo.size(), 1u);
    }

    // The first attempt would fail (its code is used); a new check comes
    // before its answers, which then change nothing.
    clearScreen();
    mailInfo.clear();
    db->put("coupon/receive", Json::Value());
    // The id makes this attempt end in box 24848 if its answers were counted, so an empty screen
    // proves that they were dropped.
    db->put("coupon/code/e1/E1", json(R"({"id": "other"})"));
    severalCode("e2", "E2", R"({"item": [1], "icnt": [4]})");
    FirebaseManager::In()->checkSeveralCoupon("E1");
    FirebaseManager::In()->checkSeveralCoupon("E2");
    // A new check does not withdraw the reads of the one before; both sets of three are waiting.
    ASSERT_EQ(db->pending().size(), 6u);
    // Releasing the front three times takes just the first attempt's reads, and those of E2 stay
    // pending.
    for (int n = 0; n < 3; ++n) db->release(0);
    testing_support::runPosted();
    EXPECT_TRUE(boxes().empty()) << "the first attempt's answers are dropped";
    db->settle();
    EXPECT_TRUE(boxes().empty());
    ASSERT_EQ(mailInfo.size(), 1u);
    // The amount 4 belongs to the reward of e2, so the mail comes from the second attempt.
    EXPECT_EQ(mailInfo[0]->cnt, 4);
}

// The rewards are mailed only once the claim is taken: refused shows the
// used box, another failure the network box, and nothing is mailed.
TEST_F(CouponTest, AClaimTheDatabaseDidNotTakeMailsNothing) {
    struct Row {
        bool whole;
        int code;
        int box;
    };
    // Code -3 is the refusal, and its box depends on the kind: 24848 for a several code taken by
    // someone, 24849 for a whole coupon this account has used. The other codes give the network
    // box for both kinds.
    const Row rows[] = {{false, -3, 24848}, {false, -2, 8449}, {true, -3, 24849}, {true, -1, 8449}};
    int k = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.whole ? "whole " : "several ") << r.code);
        clearScreen();
        mailInfo.clear();
        // Clears the receive nodes along with the codes, so the check below that none was written
        // speaks for this row alone.
        db->put("coupon", Json::Value());
        const std::string code = r.whole ? "GIFT" + std::to_string(++k) : "F" + std::to_string(++k);
        if (r.whole) {
            db->put("coupon/whole/code/" + code, json(R"({"tm": 4000000000000})"));
            db->put("coupon/whole/reward/" + code, json(R"({"item": [1], "icnt": [5]})"));
            // The failure is set before the check because the claim goes out during settle(), once
            // the reads are answered.
            db->failWrite(firebase_id::kClaimWhole, r.code);
            FirebaseManager::In()->checkWholeCoupon(code);
        } else {
            severalCode("f" + std::to_string(k), code, R"({"item": [1], "icnt": [5]})");
            db->failWrite(firebase_id::kClaimSeveral, r.code);
            FirebaseManager::In()->checkSeveralCoupon(code);
        }
        db->settle();
        EXPECT_EQ(boxes(), std::vector<int>{r.box});
        EXPECT_TRUE(mailInfo.empty());
        EXPECT_FALSE(rewardShown());
        EXPECT_TRUE(db->node("coupon/receive").isNull()) << "no receive update without the claim";
        // A late answer of that claim counts no more.
        FirebaseManager::In()->resultClaimCoupon(r.whole ? firebase_id::kClaimWhole : firebase_id::kClaimSeveral, true, false);
        EXPECT_TRUE(mailInfo.empty());
    }
}

// A whole coupon: its three reads, the use written with the server's time,
// and a second use of it refused.
TEST_F(CouponTest, WholeCouponIsUsedOncePerAccount) {
    db->put("coupon/whole/code/XY-1", json(R"({"tm": 4000000000000})"));
    db->put("coupon/whole/reward/XY-1", json(R"({"item": [10, 1], "icnt": [5, 3000]})"));
    FirebaseManager::In()->checkWholeCoupon("XY-1");
    EXPECT_EQ(readPaths(*db), (std::vector<std::string>{"coupon/whole/receive/uid-1/XY-1",
                                                         "coupon/whole/code/XY-1", "coupon/whole/reward/XY-1"}));
    db->settle();
    EXPECT_EQ(db->node("coupon/whole/receive/uid-1/XY-1/tm").asInt64(), kNow);
    ASSERT_EQ(mailInfo.size(), 2u);
    EXPECT_EQ(mailInfo[0]->id, 10) << "slot 0 ends on top";
    // The two mails get times one apart, with the later one for slot 0, so item 10 stands before
    // item 1.
    EXPECT_EQ(mailInfo[0]->time, mailInfo[1]->time + 1);
    clearScreen();
    FirebaseManager::In()->checkWholeCoupon("XY-1");
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{24849});
    EXPECT_EQ(mailInfo.size(), 2u);

    clearScreen();
    // A code this account has not used is needed here, so that the expiry and not the earlier use
    // decides the box.
    db->put("coupon/whole/code/OLD", json(R"({"tm": 1})"));
    db->put("coupon/whole/reward/OLD", json(R"({"item": [1], "icnt": [1]})"));
    FirebaseManager::In()->checkWholeCoupon("OLD");
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{24850});
}

// Codes become database paths: the checks send nothing for a code they do
// not accept, nor while signed out.
TEST_F(CouponTest, ChecksSendNothingForABadCodeOrSignedOut) {
    // These run signed in, so the code alone is the reason for sending nothing. A slash would lead
    // into another node. Several codes also refuse the letter G and a length of 17, and whole
    // codes refuse lower case, a dot, a hash and 17 characters.
    const struct {
        bool whole;
        const char* code;
    } rows[] = {
        {false, "A1/../X"}, {false, "0123456789ABCDEF0"}, {false, ""},  {false, "A1G"},
        {true, "xy-1"},     {true, "A/B"},                {true, ""},   {true, "ABCDEFGHIJKLMNOPQ"},
        {true, "A.B"},      {true, "A#"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        if (r.whole) {
            FirebaseManager::In()->checkWholeCoupon(r.code);
        } else {
            FirebaseManager::In()->checkSeveralCoupon(r.code);
        }
        EXPECT_TRUE(db->requests().empty());
    }
    db->signedIn = false;
    // Both codes have an accepted form, so only the missing sign-in can hold the reads back.
    FirebaseManager::In()->checkSeveralCoupon("A1");
    FirebaseManager::In()->checkWholeCoupon("AB");
    EXPECT_TRUE(db->requests().empty());
    db->signedIn = true;
    // The accepted side of the limits: 16 characters pass where 17 did not, and a whole code may
    // hold spaces and an exclamation mark. Each check sends its three reads, six in all.
    FirebaseManager::In()->checkSeveralCoupon("0123456789ABCDEF");
    FirebaseManager::In()->checkWholeCoupon("HAPPY NEW YEAR!");
    EXPECT_EQ(db->requests().size(), 6u);
}

}  // namespace
