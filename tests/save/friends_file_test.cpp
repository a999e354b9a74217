/*
 * Tests how the signed-in account's friends are written to a file named after its user id and read
 * back into the store's list. The fixture plays the Java side: its JNI answers decide whether
 * someone is signed in and under which id, and each save or load acts on that answer. The list is
 * shared by the whole process, so tests replace it with renewFriends, or leave a stale record in
 * it to see what a load does. One group of tests covers the file's contents, the rest cover
 * refusal: missing or broken files, failed reads, signed-out sessions and malformed ids.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "online/fb_manager.h"
#include "online/jni_helpers.h"
#include "online/store_manager.h"
#include "save/json_read.h"
#include "save/score_info.h"
#include "save_fixture.h"
#include "support/save_faults.h"

namespace {

class FriendsFileTest : public testing_support::SaveFixture {
protected:
    // The base set-up and start come first, then the shared list is renewed so that no record from
    // an earlier test is left when the account signs in.
    void SetUp() override {
        SaveFixture::SetUp();
        start("device-1");
        StoreManager::renewFriends();
        signIn("1001");
    }
    void TearDown() override {
        StoreManager::renewFriends();
        SaveFixture::TearDown();
    }
    // The Java side's session, as the social manager asks it.
    static void signIn(const char* id) {
        // The id is passed as text, exactly as the Java side would return it, so a test can also
        // sign in with an id that is not a number.
        java().defineActivity();
        java().answer(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", true, true);
        java().answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string(id), true);
    }
    static void signOut() { java().answer(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", false, true); }
    // The list holds its own reference to the record, so the returned reference stays good after
    // the local pointer is gone, until the list is renewed or loaded again.
    static AppFriend& add(long long id, const char* name, bool owner, std::vector<std::uint32_t> words = {}) {
        eng::RefPtr<AppFriend> f = newAppFriend();
        f->id = id;
        f->name = name;
        f->url = std::string("http://p/") + name;
        f->tag = int(id % 7);
        f->owner = owner;
        f->words = std::move(words);
        StoreManager::In()->friends.push_back(f);
        return *f;
    }
    // The list's records, by position.
    struct Friends {
        // This view holds no data: each call asks the store for its current list, so it stays
        // usable after renewFriends or a load.
        std::size_t size() const { return StoreManager::In()->friends.size(); }
        bool empty() const { return size() == 0; }
        AppFriend& operator[](std::size_t i) const { return *StoreManager::In()->friends[i]; }
    };
    static Friends friends() { return {}; }
    // A file that does not parse gives a null value, so the caller's expectations fail instead of
    // the helper.
    Json::Value saved(const char* name) const {
        const auto bytes = bytesOf(name);
        auto root = parseJson(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return root ? *root : Json::Value();
    }
    // Names of the regular files directly in the writable directory; subdirectories and anything
    // above it are not listed.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(writable()))
            if (e.is_regular_file()) out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_F(FriendsFileTest, TheOwnerAndTwoFriendsWriteThreeObjectsTwoWithScores) {
    // The owner has a score word, yet its object must carry no "score" member. A friend without
    // words gets the member with an empty string instead.
    add(1001, "me", true, {0x10000001u});
    add(2002, "ann", false, {scoreWordOf(0x12345u)});
    add(3003, "bob", false);
    ASSERT_TRUE(store()->saveFriendsInfo());
    const Json::Value list = saved("1001.bin")["list"];
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["id"].asInt64(), 1001);
    EXPECT_FALSE(list[0].isMember("score"));
    EXPECT_EQ(list[1]["name"].asString(), "ann");
    EXPECT_EQ(list[1]["url"].asString(), "http://p/ann");
    EXPECT_EQ(list[1]["tag"].asInt(), 2002 % 7);
    // Scores are stored as hexadecimal text: the word made from 0x12345 is written as "12345".
    EXPECT_EQ(list[1]["score"].asString(), "12345");
    EXPECT_EQ(list[2]["score"].asString(), "");

    // Read back: the same records, the scores as words again.
    StoreManager::renewFriends();
    store()->loadFriendsInfo();
    ASSERT_EQ(friends().size(), 3u);
    EXPECT_EQ(friends()[1].id, 2002);
    EXPECT_EQ(friends()[1].name, "ann");
    EXPECT_EQ(friends()[1].tag, 2002 % 7);
    EXPECT_EQ(friends()[1].words, (std::vector<std::uint32_t>{scoreWordOf(0x12345u)}));
    EXPECT_TRUE(friends()[2].words.empty());
    EXPECT_FALSE(friends()[0].owner);  // the file keeps no owner flag
}

TEST_F(FriendsFileTest, AnEmptyListIsWrittenAsNull) {
    ASSERT_TRUE(store()->saveFriendsInfo());
    // Membership is tested as well, because indexing a missing member would give null too.
    EXPECT_TRUE(saved("1001.bin").isMember("list"));
    EXPECT_TRUE(saved("1001.bin")["list"].isNull());
}

TEST_F(FriendsFileTest, LoadingTakesTwoScoreWordsAndCountsBadMembersAsEmpty) {
    // The score text is split at the comma and read as hexadecimal, so "100,2f0" gives 0x100 and
    // 0x2f0. The first id needs 64 bits. The bare 7 and the empty object still count as records,
    // which makes four.
    put("1001.bin", std::string(R"({"list":[{"id":12345678901234,"name":"a","url":"u","tag":3,"score":"100,2f0"},)"
                                R"({"id":"9","name":5,"tag":"x","score":7},7,{}]})"));
    // A load replaces the list: with this record kept there would be five.
    add(55, "stale", false);
    store()->loadFriendsInfo();
    ASSERT_EQ(friends().size(), 4u);
    EXPECT_EQ(friends()[0].id, 12345678901234LL);
    EXPECT_EQ(friends()[0].tag, 3);
    EXPECT_EQ(friends()[0].words, (std::vector<std::uint32_t>{scoreWordOf(0x100u), scoreWordOf(0x2f0u)}));
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(friends()[i].id, 0);
        EXPECT_EQ(friends()[i].name, "");
        EXPECT_EQ(friends()[i].url, "");
        EXPECT_EQ(friends()[i].tag, 0);
        EXPECT_TRUE(friends()[i].words.empty());
    }
}

TEST_F(FriendsFileTest, AMissingOrRejectedFileLeavesTheListEmpty) {
    // The empty text stands for no file at all and has to come first, since the later texts leave
    // a 1001.bin behind.
    for (const char* text : {"", "[1]", "{\"list\":", "nonsense"}) {
        SCOPED_TRACE(text);
        if (*text) put("1001.bin", std::string(text));
        // Added again for each text, so an empty list afterwards shows that the load cleared it.
        add(55, "stale", false);
        store()->loadFriendsInfo();
        EXPECT_TRUE(friends().empty());
    }
}

TEST_F(FriendsFileTest, AFileThatFailsToReadIsNotWrittenOverThisRun) {
    add(2002, "kept", false);
    ASSERT_TRUE(store()->saveFriendsInfo());
    const platform::Bytes old = bytesOf("1001.bin");
    // The file is intact but reading it gives EIO. Unlike a file with bad contents, this one may
    // still hold good data.
    platform::FileHook::arm({platform::FileOp::Read, 0, 0, EIO, file("1001.bin")});
    store()->loadFriendsInfo();
    // The hook is gone before the save below, so that save is refused because of the earlier
    // failed read and not because of a new fault.
    platform::FileHook::disarm();
    EXPECT_TRUE(friends().empty());
    add(3003, "arrived", false);
    EXPECT_FALSE(store()->saveFriendsInfo());
    EXPECT_EQ(bytesOf("1001.bin"), old);

    start("device-1");  // the next run reads it again
    store()->loadFriendsInfo();
    // One record named "kept" means that the refusal ended with the old run and that "arrived" was
    // dropped by the load.
    ASSERT_EQ(friends().size(), 1u);
    EXPECT_EQ(friends()[0].name, "kept");
}

TEST_F(FriendsFileTest, AnotherAccountReadsItsOwnFile) {
    add(2002, "first", false);
    ASSERT_TRUE(store()->saveFriendsInfo());
    // The file name follows the id at the time of the call. There is no 777.bin yet, so the load
    // empties the list instead of leaving the first account's friends in it.
    signIn("777");
    store()->loadFriendsInfo();
    EXPECT_TRUE(friends().empty());
    add(3003, "second", false);
    ASSERT_TRUE(store()->saveFriendsInfo());
    EXPECT_EQ(saved("1001.bin")["list"][0]["name"].asString(), "first");
    EXPECT_EQ(saved("777.bin")["list"][0]["name"].asString(), "second");
}

TEST_F(FriendsFileTest, NotSignedInTouchesNothing) {
    signOut();
    put("1001.bin", std::string(R"({"list":[{"id":1}]})"));
    add(55, "kept", false);
    store()->loadFriendsInfo();
    ASSERT_EQ(friends().size(), 1u);
    EXPECT_EQ(friends()[0].name, "kept");
    // Being signed out counts as success with nothing to do: the save returns true and the list
    // stays. A malformed id, by contrast, makes the save fail and the load clear the list.
    EXPECT_TRUE(store()->saveFriendsInfo());
    // Had the save written, the id here would be 55.
    EXPECT_EQ(saved("1001.bin")["list"][0]["id"].asInt(), 1);
}

TEST_F(FriendsFileTest, AUserIdThatIsNotADecimalIdTouchesNoFile) {
    const std::vector<std::string> before = files();
    // A path upwards, a trailing letter, an empty id, an absolute path, and 21 digits, which is
    // more than a 64-bit number can hold.
    for (const char* id : {"../x", "12a", "", "/etc/x", "123456789012345678901"}) {
        SCOPED_TRACE(id);
        signIn(id);
        add(55, "kept", false);
        // Emptied for each id, so the two warnings counted below belong to this save and this
        // load.
        platform::clearLog();
        EXPECT_FALSE(store()->saveFriendsInfo());
        store()->loadFriendsInfo();
        EXPECT_TRUE(friends().empty()) << "the last account's friends are not shown under a refused id";
        EXPECT_EQ(warnings(), 2);  // one for each call
        EXPECT_EQ(files(), before);
        StoreManager::renewFriends();
    }
    // "../x" would resolve to x.bin one directory up, where files() does not look.
    EXPECT_FALSE(std::filesystem::exists(writable().parent_path() / "x.bin"));
}

TEST_F(FriendsFileTest, TheSaveSurvivesFaults) {
    add(2002, "old", false);
    ASSERT_TRUE(store()->saveFriendsInfo());
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            // The change under test: the list is rebuilt from nothing, so running it again gives
            // the same single record instead of adding another.
            StoreManager::renewFriends();
            eng::RefPtr<AppFriend> f = newAppFriend();
            f->id = 3003;
            f->name = "new";
            f->words = {scoreWordOf(0x77u)};
            StoreManager::In()->friends.push_back(f);
            return SaveManager::In()->saveFriendsInfo();
        },
        [] {
            // The reading half begins a new run with an empty list, so the text it returns comes
            // from the file. The ids and names differ between the old and new state, which lets
            // the two be told apart.
            start("device-1");
            StoreManager::renewFriends();
            SaveManager::In()->loadFriendsInfo();
            std::string text;
            for (const auto& f : StoreManager::In()->friends)
                text += std::to_string(f->id) + f->name + StoreManager::combineScores(f.get()) + ";";
            return text;
        },
        {},
    }));
}

}  // namespace
