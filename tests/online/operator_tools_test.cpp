/*
 * Tests the operator's tools, which read and write another player's records, mails, saves, ranks
 * and coupons in the cloud database. A tool call turns into requests that the fake database
 * records; settling or releasing them sends the answers back through the dispatch, which fills the
 * local lists and takes the wait down. The tools address the player named by toolTarget, and the
 * fixture signs in as somebody else, so a path shows which of the two was used. The coupon tests
 * also read code files from a temporary folder. A build without the tools gets one test instead,
 * which checks that their answer ids have no effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/values.h"
#include "app/rules/mail.h"
#include "firebase_fixture.h"
#include "online/firebase_dispatch.h"
#include "online/store_manager.h"
#include "support/fresh_platform.h"
#include "support/recorded_calls.h"

namespace {

using testing_support::FakeCloudDb;
using testing_support::FirebaseFixture;
using testing_support::runPosted;

void addMail(int kind) {
    eng::RefPtr<MailInfo> mail(new MailInfo());
    // The new object already counts one reference for its creator and the RefPtr holds its own, so
    // the first is given up here. Without this the mail would outlive the list.
    mail->release();
    // The id is 8 bits wide, so kinds given here must stay within -128 to 127.
    mail->id = std::int8_t(kind);
    mailInfo.push_back(mail);
}

#ifdef QV_OPERATOR_TOOLS

constexpr std::int64_t kNow = 1'700'000'000'000;

// Signed in as "me" with the tools aimed at "u1". Mails and area scores are process-wide and are
// emptied on both sides of a test; fm is valid only after SetUp.
class OperatorToolsTest : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        pinClock(kNow);
        mailInfo.clear();
        StoreManager::In()->areaScores.clear();
        db->signedIn = true;
        db->uid = "me";
        fm = FirebaseManager::In();
        fm->toolTarget = "u1";
    }
    void TearDown() override {
        mailInfo.clear();
        StoreManager::In()->areaScores.clear();
        FirebaseFixture::TearDown();
    }
    // The last request, parsed body and all.
    const FakeCloudDb::Request& last() const { return db->requests().back(); }
    // Bodies are compared as parsed values, so member order and spacing do not matter.
    Json::Value body(const FakeCloudDb::Request& r) const { return json(r.json.c_str()); }
    // The spinner hangs on the layer's parent and not on the layer. Without a layer or a parent
    // the answer is that nothing is waiting.
    static bool waiting() {
        MenuLayer* layer = MenuLayer::getLayer();
        return layer && layer->getParent() && layer->getParent()->getChildByTag(MenuLayer::kTagSpinner);
    }

    FirebaseManager* fm = nullptr;
};

// Every tool's request: its kind, path, id and body.
TEST_F(OperatorToolsTest, EachToolSendsItsRequest) {
    using Kind = FakeCloudDb::Kind;
    const std::int32_t items[2] = {10, 2};
    const std::int32_t counts[2] = {3, 5000};
    struct Row {
        const char* name;
        std::function<void()> call;
        Kind kind;
        const char* path;
        int id;
        const char* body;  // null: a read
    };
    // Tools whose answer is handled carry an id from 5001 up, while the coupon writes go out with
    // 0. The mail row shows the argument order: 145, 1, 500, 7 become msg, type, value and option.
    // Its sendtime is Firebase's placeholder for the server's clock, so the device's time does not
    // enter the mail.
    const Row rows[] = {
        {"info", [&] { fm->toolReadInfo(); }, Kind::Read, "infos/u1", 5001, nullptr},
        {"mailbox", [&] { fm->toolReadMailbox(); }, Kind::Read, "mails/firebase/u1", 5002, nullptr},
        {"mail", [&] { fm->toolWriteMailbox(145, 1, 500, 7); }, Kind::Set, "mails/firebase/u1/-Kfake000001", 5003,
         R"({"type": 1, "value": 500, "option": 7, "sendtime": {".sv": "timestamp"}, "msg": 145, "sender": "GM"})"},
        {"items", [&] { fm->toolReadItem(); }, Kind::Read, "users/u1/itemList", 5004, nullptr},
        {"save", [&] { fm->toolReadLoad(); }, Kind::Read, "saved/u1", 5012, nullptr},
        {"save flag", [&] { fm->toolConfirmLoad(); }, Kind::Read, "saved/u1/flag", 5013, nullptr},
        {"unlock", [&] { fm->toolUnlockLoad(3); }, Kind::Update, "saved/u1/flag", 5014, R"({"value": 3})"},
        {"area", [&] { fm->toolReadRank(4); }, Kind::Read, "areas/score/4", 5021, nullptr},
        {"receipts", [&] { fm->toolReadCoupon(); }, Kind::Read, "coupon/receive/u1", 5022, nullptr},
        {"writable", [&] { fm->toolCouponWritable(); }, Kind::Update, "coupon", 0, R"({"__coupon_writable": true})"},
        {"blockable", [&] { fm->toolCouponBlockable(); }, Kind::Update, "coupon", 0, R"({"__coupon_writable": false})"},
        {"whole reward", [&] { fm->toolWholeCoupon("SPRING-1", 42, 2, items, counts); }, Kind::Set,
         "coupon/whole/reward/SPRING-1", 0, R"({"item": [10, 2], "icnt": [3, 5000]})"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::size_t before = db->requests().size();
        r.call();
        // A tool may send more than one request, as the whole coupon does, so the count only has
        // to grow and the last request is the one compared.
        ASSERT_GT(db->requests().size(), before);
        const FakeCloudDb::Request& q = last();
        EXPECT_EQ(q.kind, r.kind);
        EXPECT_EQ(q.path, r.path);
        EXPECT_EQ(q.id, r.id);
        if (r.body) {
            EXPECT_EQ(body(q), json(r.body));
        }
    }
    // The whole coupon's code goes first.
    const auto& all = db->requests();
    // The whole coupon is the last row, so its code is the last request but one and its reward the
    // last.
    const FakeCloudDb::Request& code = all[all.size() - 2];
    EXPECT_EQ(code.path, "coupon/whole/code/SPRING-1");
    EXPECT_EQ(body(code), json(R"({"tm": 42})"));
    EXPECT_EQ(all[2].kind, FakeCloudDb::Kind::Set) << "the mail goes under a new key";
}

TEST_F(OperatorToolsTest, AnEmptyTargetAddressesTheParentsAndSignedOutOnlyTheSwitchesWrite) {
    fm->toolTarget.clear();
    fm->toolReadInfo();
    fm->toolReadLoad();
    ASSERT_EQ(db->requests().size(), 2u);
    // The slash stays although the name is empty, so the path names the parent node.
    EXPECT_EQ(db->requests()[0].path, "infos/");
    EXPECT_EQ(db->requests()[1].path, "saved/");

    db->signedIn = false;
    // The target is valid again, which leaves the sign-out as the reason for the silence.
    fm->toolTarget = "u1";
    fm->toolReadInfo();
    fm->toolWriteMailbox(1, 1, 1, 0);
    fm->toolSeveralCoupon(1, 0, 0, nullptr, nullptr);
    fm->toolWholeCoupon("ABC", 0, 0, nullptr, nullptr);
    EXPECT_EQ(db->requests().size(), 2u) << "signed out nothing is sent";
    fm->toolCouponWritable();
    ASSERT_EQ(db->requests().size(), 3u);
    EXPECT_EQ(last().path, "coupon");
}

// A target or whole code that would step out of its node sends nothing.
TEST_F(OperatorToolsTest, PathCharactersInTheTargetOrTheWholeCodeSendNothing) {
    // A slash would lead to another node, and Firebase does not allow . # $ [ ] in a key. The
    // check has to hold for reads and writes alike.
    for (const char* target : {"u1/../admins", "a.b", "x[0]", "a#b", "a$b"}) {
        SCOPED_TRACE(target);
        fm->toolTarget = target;
        fm->toolReadInfo();
        fm->toolWriteSave();
        EXPECT_TRUE(db->requests().empty());
    }
    fm->toolTarget = "u1";
    // In turn a slash, small letters, nothing at all, 17 characters and a dot. SPRING-1 in the
    // test above shows a code that passes.
    for (const char* code : {"A/B", "lower", "", "ABCDEFGHIJKLMNOPQ", "A.B"}) {
        SCOPED_TRACE(code);
        fm->toolWholeCoupon(code, 0, 0, nullptr, nullptr);
        EXPECT_TRUE(db->requests().empty());
    }
}

TEST_F(OperatorToolsTest, AReadSaveWrittenBackReplacesOnlyTheListsItHolds) {
    // The source has one list that is an object, one that is an array, and a flag that is no list.
    // The target has a list of its own that must survive.
    db->put("saved/src", json(R"({"itemList": {"items": [1, 2]}, "mailList": [1, 2], "flag": {"value": 1}})"));
    db->put("saved/dst", json(R"({"scoreList": {"s": 1}, "itemList": {"items": [9]}})"));
    fm->toolTarget = "src";
    fm->toolReadLoad();
    db->settle();
    EXPECT_EQ(fm->toolListTexts[5], "") << "a list that is no object is not kept";
    EXPECT_EQ(json(fm->toolListTexts[4].c_str()), json(R"({"items": [1, 2]})"));
    // The remaining slots stay empty, and an empty slot is left out of the write.
    for (int k : {0, 1, 2, 3, 6, 7, 8}) EXPECT_EQ(fm->toolListTexts[k], "") << FirebaseManager::kToolLists[k];

    fm->toolTarget = "dst";
    fm->toolWriteSave();
    // An update replaces just the children it names. So scoreList stays at the target, while
    // itemList changes as a whole from [9] to [1, 2]; a set would have removed scoreList.
    ASSERT_EQ(last().kind, FakeCloudDb::Kind::Update);
    EXPECT_EQ(last().path, "saved/dst");
    db->settle();
    EXPECT_EQ(db->node("saved/dst"), json(R"({"scoreList": {"s": 1}, "itemList": {"items": [1, 2]}})"));

    // One list that does not parse stops the write before anything goes.
    const std::size_t sent = db->requests().size();
    // Slot 4 still holds a sound list, so the check has to cover the lists before the request is
    // sent, not one by one while sending.
    fm->toolListTexts[0] = "{\"s\": ";
    fm->toolWriteSave();
    EXPECT_EQ(db->requests().size(), sent);
}

TEST_F(OperatorToolsTest, AnswersTakeTheWaitDownAndFillTheDevice) {
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* node;  // what the database holds at the tool's path
    };
    const Row rows[] = {
        {"info", [&] { fm->toolReadInfo(); }, nullptr},
        {"mailbox", [&] { fm->toolReadMailbox(); }, nullptr},
        {"items", [&] { fm->toolReadItem(); }, nullptr},
        {"save flag", [&] { fm->toolConfirmLoad(); }, nullptr},
        {"receipts", [&] { fm->toolReadCoupon(); }, R"({"c": 1})"},
        {"unlock", [&] { fm->toolUnlockLoad(0); }, nullptr},
        {"mail", [&] { fm->toolWriteMailbox(1, 1, 1, 0); }, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The wait is put up by hand and checked, so that finding it gone afterwards is the doing
        // of the answer.
        MenuLayer::networkOn();
        ASSERT_TRUE(waiting());
        r.call();
        db->settle();
        runPosted();
        EXPECT_FALSE(waiting());
    }
}

TEST_F(OperatorToolsTest, TheInfoAnswerEmptiesTheMailsAndChainsIntoTheItems) {
    addMail(1);
    fm->toolReadInfo();
    db->settle();
    EXPECT_TRUE(mailInfo.empty()) << "a missing record still empties the list";
    EXPECT_EQ(db->requests().size(), 1u) << "and reads no items";

    addMail(1);
    db->put("infos/u1", json(R"({"email": "a@b"})"));
    db->put("users/u1/itemList", json(R"({"items": [7, 8, 9]})"));
    // A marker that differs from the 7 expected, so the value must come from the database.
    setNMS(itemInfo[0], 99);
    fm->toolReadInfo();
    db->settle();
    EXPECT_TRUE(mailInfo.empty());
    // One request from the first read, then the info and the items it leads to. A single settle
    // serves the chained read as well.
    ASSERT_EQ(db->requests().size(), 3u);
    EXPECT_EQ(db->requests()[2].path, "users/u1/itemList");
    EXPECT_EQ(getNMS(itemInfo[0]), 7);
    EXPECT_EQ(getNMS(itemInfo[2]), 9);
}

TEST_F(OperatorToolsTest, AnUnreadableItemListStillResetsTheItems) {
    const int writes = SaveManager::In()->itemFileWrites;
    // A value to be wiped: the reset has to happen although the answer holds no list to take.
    setNMS(itemInfo[2], 1234);
    // 5004 is the id of the item read, so the broken text goes directly to that handler without a
    // request.
    dispatchReadAnswer("[not json", 5004, 0);
    EXPECT_NE(getNMS(itemInfo[2]), 1234) << "the items were put back to a new game's";
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes) << "nothing taken, nothing saved";
}

TEST_F(OperatorToolsTest, TheMailboxAnswerInsertsTheMailsOnTheNextTurnAndSavesNothing) {
    addMail(5);
    // k1 is complete, k2 has a text for its value and counts 0, k3 has a text for its type and k4
    // is no object. So two mails are made and two entries skipped.
    db->put("mails/firebase/u1", json(R"({
        "k1": {"type": 1, "value": 500, "msg": 145, "option": 3, "sendtime": 1600000000000, "sender": "Ann"},
        "k2": {"type": 10, "value": "x"},
        "k3": {"type": "1"},
        "k4": 5})"));
    fm->toolReadMailbox();
    // The answers are let go without settling, so that the two turns can be run and looked at one
    // at a time.
    db->releaseAll();
    runPosted();  // the answer's dispatch
    EXPECT_TRUE(mailInfo.empty()) << "emptied at the answer";
    // Counted after the dispatch, so the comparison at the end covers the turn that inserts the
    // mails.
    const std::size_t writes = testing_support::recordedCalls({"SaveManager"}).size();
    runPosted();
    ASSERT_EQ(mailInfo.size(), 2u);
    std::vector<std::pair<int, int>> got;
    for (const auto& m : mailInfo) {
        EXPECT_EQ(m->type, 2);
        got.emplace_back(m->id, m->cnt);
    }
    // Sorted because the order of the mails is not what is tested here.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 500}, {10, 0}}));
    EXPECT_EQ(testing_support::recordedCalls({"SaveManager"}).size(), writes);
}

TEST_F(OperatorToolsTest, TheAreaAnswerRanksItsEntriesWithoutALogLine) {
    // An entry of area 2 is placed first, to show that an answer for area 4 replaces only its own
    // area.
    auto& list = StoreManager::In()->areaScores;
    auto other = std::make_unique<AreaScore>();
    other->area = 2;
    other->score = 5;
    list.push_back(std::move(other));
    db->put("areas/score/4", json(R"({
        "me": {"sc": 300, "na": "ME", "cc": "krx"},
        "b": {"sc": 900},
        "c": {"sc": 300, "na": 7, "cc": "us"},
        "d": 12})"));
    fm->toolReadRank(4);
    // Cleared after the request, so that only lines written by the answer could show up.
    platform::clearLog();
    db->settle();
    EXPECT_TRUE(testing_support::recordedCalls({"FirebaseManager", "MenuMapHome", "MenuMapMain"}).empty());
    std::vector<std::tuple<int, int, std::string, std::string, int>> got;
    for (const auto& e : list)
        if (e->area == 4) got.emplace_back(e->rank, e->score, e->name, e->country, e->mine);
    std::sort(got.begin(), got.end());
    using T = std::tuple<int, int, std::string, std::string, int>;
    // 900 ranks first and the two scores of 300 share rank 2. A name that is missing or a number
    // becomes PLAYER, a missing country zz, and krx is cut to kr. The key "me" is the signed-in
    // account, hence the 1, and the entry that is a plain number is skipped. The order within rank
    // 2 comes from the sort above.
    EXPECT_EQ(got, (std::vector<T>{T{1, 900, "PLAYER", "zz", 0}, T{2, 300, "ME", "kr", 1}, T{2, 300, "PLAYER", "us", 0}}));
    // Three ranked entries of area 4 and the one of area 2.
    EXPECT_EQ(list.size(), 4u) << "the other area's entry stays";
}

class OperatorCouponFileTest : public OperatorToolsTest {
protected:
    void SetUp() override {
        // Runs first because it sets fm, which the next line uses.
        OperatorToolsTest::SetUp();
        fm->toolCouponFolder = dir.path().string();
    }
    void file(const char* name, const std::string& text) {
        // Binary mode keeps line feeds and carriage returns exactly as the row gives them; text
        // mode could change them on some systems.
        std::ofstream(dir.path() / name, std::ios::binary) << text;
    }
    testing_support::TempDir dir{testing_support::TempDir::Storage::Disk};
};

TEST_F(OperatorCouponFileTest, CodesComeALineEachWithoutCarriageReturnsOrBadLines) {
    const std::int32_t items[1] = {43};
    const std::int32_t counts[1] = {1};
    struct Row {
        const char* name;
        const char* text;
        const char* codes;  // the codes node written
    };
    // The group 0x1a appears as the two digits 1a in the file name and in both paths. Codes keep
    // their letters as written, large or small. In the fourth row zz! is no code and the next line
    // has 17 characters, so the codes node is null, yet the reward is still sent.
    const Row rows[] = {
        {"empty line between", "0A1B\n\nff02\n", R"({"0A1B": {"tm": 77}, "ff02": {"tm": 77}})"},
        {"CR LF", "AB\r\nCD\r\n", R"({"AB": {"tm": 77}, "CD": {"tm": 77}})"},
        {"no line feed at the end", "12", R"({"12": {"tm": 77}})"},
        {"no code, a bad line, too long", "zz!\n0123456789abcdef0\n\n", "null"},
        {"empty", "", "null"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Opening the file for writing empties it, so nothing of the row before remains.
        file("qarnvex_coupon_code1a.txt", r.text);
        const std::size_t before = db->requests().size();
        fm->toolSeveralCoupon(0x1a, 77, 1, items, counts);
        // The codes go first and the reward second, even when there is no code to write.
        ASSERT_EQ(db->requests().size(), before + 2);
        const auto& code = db->requests()[before];
        EXPECT_EQ(code.path, "coupon/code/1a");
        EXPECT_EQ(code.id, 0);
        EXPECT_EQ(body(code), json(r.codes));
        EXPECT_EQ(last().path, "coupon/reward/1a");
        EXPECT_EQ(body(last()), json(R"({"item": [43], "icnt": [1]})"));
    }
}

TEST_F(OperatorCouponFileTest, NoFileOrAGroupOutsideAByteWritesNothingAndCountZeroWritesNulls) {
    fm->toolSeveralCoupon(0x2b, 1, 0, nullptr, nullptr);
    EXPECT_TRUE(db->requests().empty()) << "no file";
    // The file for group 0 exists on purpose: 256 cut to a byte would be 0 and would find it, so
    // the range has to be checked on the full number.
    file("qarnvex_coupon_code00.txt", "01\n");
    for (int group : {-1, 256, 0x100 + 0}) {
        fm->toolSeveralCoupon(group, 1, 0, nullptr, nullptr);
        EXPECT_TRUE(db->requests().empty()) << group;
    }
    // The same file works for the true group 0, so the refusals above were due to the number.
    fm->toolSeveralCoupon(0, 1, 0, nullptr, nullptr);
    ASSERT_EQ(db->requests().size(), 2u);
    // With a count of 0 the null arrays are not read, and both members go out as null.
    EXPECT_EQ(body(last()), json(R"({"item": null, "icnt": null})"));
    fm->toolWholeCoupon("GIFT", 1, 0, nullptr, nullptr);
    EXPECT_EQ(body(last()), json(R"({"item": null, "icnt": null})"));
}

#else

// Without the tools the answers of their ids reach nothing.
class OperatorToolsAbsentTest : public FirebaseFixture {};

// In a build with the tools, 5001 and 5002 would empty the mail list. Here the mail added
// beforehand must stay and no other may join it.
TEST_F(OperatorToolsAbsentTest, TheirAnswersChangeNothing) {
    mailInfo.clear();
    addMail(1);
    dispatchReadAnswer("{}", 5001, 0);
    dispatchReadAnswer(R"({"k": {"type": 1}})", 5002, 0);
    // Gives an insertion a turn to run, should one have been posted, before the mails are counted.
    runPosted();
    EXPECT_EQ(mailInfo.size(), 1u);
    mailInfo.clear();
}

#endif

}  // namespace
