// The friend store: friends put and updated with their pictures, the score
// reads and their answers, the owner's words, the picture cache and the
// ranking lists' clears.
#include "online/store_manager.h"

#include <gtest/gtest.h>

#include "app/core/records.h"
#include "app/rules/stage_score.h"
#include "online_fixture.h"
#include "platform/base/files.h"

namespace {

using testing_support::OnlineFixture;

// Fixture for the store tests. Its helpers only shorten calls into the static store or plant files
// on disk, so the friends themselves live in the store and not in this class.
class StoreManagerTest : public OnlineFixture {
  protected:
    static void put(long long id, std::string name, std::string url, int tag = 0, bool owner = false) {
        StoreManager::putAppFriend(id, name, url, tag, owner);
    }
    // Dereferences the lookup unchecked, and an unknown id gives nullptr, so use it only for an id
    // that was put or added before.
    static AppFriend& friendOf(long long id) { return *StoreManager::getAppFriend(id); }
    // Plants a picture at pic/<id>.img without going through the store. The ASSERT leaves only
    // this helper when it fails, not the test that called it.
    void cache(long long id, const std::string& bytes) const {
        platform::Files::makeDirs(writable() / "pic");
        ASSERT_TRUE(platform::Files::writeFile(writable() / ("pic/" + std::to_string(id) + ".img"),
                                               bytes.data(), bytes.size()));
    }
};

TEST_F(StoreManagerTest, ANewFriendIsDownloadedAndItsScoresAskedFor) {
    // Planted before the put, so the empty picture below shows that the file was there and passed
    // over.
    cache(5, "cached");
    put(5, "Ann", "http://p/5", 12);
    AppFriend& f = friendOf(5);
    EXPECT_EQ(f.name, "Ann");
    EXPECT_EQ(f.tag2, 12);
    // The tag given to the put waits in tag2; tag stays -1 until a score answer copies it over.
    EXPECT_EQ(f.tag, -1);
    EXPECT_TRUE(f.picture.empty()) << "a new friend never takes the cache";
    EXPECT_EQ(sentCount(), 1u);
    EXPECT_EQ(StoreManager::In()->friendCount, 1);
    EXPECT_EQ(count("FirebaseManager.readFacebookScore"), 1);

    put(9, "Me", "http://p/9", 0, true);  // the owner's own record is not read back
    EXPECT_EQ(StoreManager::In()->friendCount, 1);
    EXPECT_EQ(count("FirebaseManager.readFacebookScore"), 1);
    EXPECT_EQ(StoreManager::getAppOwner(), StoreManager::getAppFriend(9));
    EXPECT_EQ(StoreManager::getAppFriend(77), nullptr);
}

TEST_F(StoreManagerTest, AKnownFriendTakesANewAddressAndNameButKeepsThemWhenEmpty) {
    put(5, "Ann", "http://p/a", 1);
    put(5, "Bea", "http://p/b", 2);
    EXPECT_EQ(friendOf(5).name, "Bea");
    EXPECT_EQ(friendOf(5).url, "http://p/b");
    EXPECT_EQ(friendOf(5).tag2, 2);
    EXPECT_EQ(sentCount(), 2u) << "a new address downloads again";

    // Empty texts leave the held name and address alone, yet with no picture cached the put still
    // sends a request, the third.
    put(5, "", "", 3);
    EXPECT_EQ(friendOf(5).name, "Bea");
    EXPECT_EQ(friendOf(5).url, "http://p/b");
    EXPECT_EQ(sentCount(), 3u);
    EXPECT_EQ(StoreManager::In()->friendCount, 3) << "every put of a friend counts a read";
    EXPECT_EQ(count("FirebaseManager.readFacebookScore"), 3);
    EXPECT_EQ(StoreManager::In()->friends.size(), 1u);
}

TEST_F(StoreManagerTest, AnUnchangedAddressTakesTheCacheBeforeTheNetwork) {
    put(5, "Ann", "http://p/5");
    const std::size_t sent = sentCount();
    put(5, "Ann", "http://p/5");
    EXPECT_EQ(sentCount(), sent + 1) << "nothing cached: downloaded";

    // Nine bytes in memory against three in the file, so a leftover of the longer picture would
    // show.
    friendOf(5).picture = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The length is passed because the text holds a zero byte, at which a plain C string would
    // end.
    cache(5, std::string("a\0b", 3));
    put(5, "Ann", "http://p/5");
    EXPECT_EQ(sentCount(), sent + 1);
    EXPECT_EQ(friendOf(5).picture, (std::vector<std::uint8_t>{'a', 0, 'b'})) << "exactly the file's bytes";
}

TEST_F(StoreManagerTest, ScoreAnswersReplaceTheWordsAsTheirTextSays) {
    // Words the friend holds before each answer; finding them afterwards means the answer replaced
    // nothing.
    const std::vector<std::uint32_t> held = {0x11u, 0x22u};
    // Each number is hex text. Its last two digits, swapped, become the word's top byte and the
    // rest its low bits: 1e24003 splits into 1e240 and 03, giving 0x30 above 0x01E240. Reading
    // ends at the first bad or too large number, 7fffffff being still accepted and 80000000 not.
    // Words read before it replace the held ones; if there are none, the held words stay. An empty
    // text clears them.
    const struct {
        const char* answer;
        std::vector<std::uint32_t> words;
        // Whether tag2 is copied to tag. A score that is a string is enough, so "zz,5" tags the
        // friend though it yields no word.
        bool tagged;
    } cases[] = {
        {R"({"score":"1e24003,0"})", {0x3001E240u, 0u}, true},
        {R"({"score":""})", {}, true},
        {R"({"score":7})", held, false},
        {R"({"score":"1e24003,80000000,5"})", {0x3001E240u}, true},
        {R"({"score":"1e24003,100000001"})", {0x3001E240u}, true},  // its low 32 bits are not the value
        {R"({"score":"7fffffff"})", {0xFF7FFFFFu}, true},
        {R"({"score":"80000000"})", held, true},
        {R"({"score":"zz,5"})", held, true},
        {R"({"other":"5"})", held, false},
        {R"(["score","5"])", held, false},
        {"{", held, false},
        {"", held, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Drops the friend of the last case, so each one starts with tag at -1 again.
        StoreManager::renewFriends();
        AppFriend* f = addFriend(4);
        f->words = held;
        f->tag2 = 8;
        // Two and not one, so the count ends at 1 and stays clear of the save that comes with 0.
        StoreManager::In()->friendCount = 2;
        StoreManager::putAppScores(4, c.answer);
        EXPECT_EQ(f->words, c.words);
        EXPECT_EQ(f->tag, c.tagged ? 8 : -1);
        EXPECT_EQ(StoreManager::In()->friendCount, 1) << "every answer is counted";
    }
}

TEST_F(StoreManagerTest, TheFriendsFileIsWrittenOnceAfterTheLastAnswer) {
    put(1, "A", "http://p/1");
    put(2, "B", "http://p/2");
    put(3, "C", "http://p/3");
    // Forgets the calls made by the three puts, which leave three answers awaited.
    platform::clearLog();
    StoreManager::putAppScores(1, R"({"score":"1e24003"})");
    StoreManager::putAppScores(99, R"({"score":"5"})");  // no such friend: still an answer
    EXPECT_EQ(count("SaveManager.saveFriendsInfo"), 0);
    StoreManager::putAppScores(2, "");
    EXPECT_EQ(count("SaveManager.saveFriendsInfo"), 1);
    EXPECT_EQ(StoreManager::In()->friendCount, 0);
    StoreManager::putAppScores(3, "");  // a late extra answer keeps the count at 0
    EXPECT_EQ(StoreManager::In()->friendCount, 0);
}

TEST_F(StoreManagerTest, CombinedScoresAreTheWordsTexts) {
    AppFriend* f = addFriend(1);
    EXPECT_EQ(StoreManager::combineScores(f), "");
    f->words = {0x3001E240u, 0x10000064u};
    EXPECT_EQ(StoreManager::combineScores(f), "1e24003,6401");
    // Reading the combined text back must give the same words, so the two methods have to change
    // together.
    StoreManager::analyzeScores(f, StoreManager::combineScores(f));
    EXPECT_EQ(f->words, (std::vector<std::uint32_t>{0x3001E240u, 0x10000064u}));
}

TEST_F(StoreManagerTest, TheOwnerCopiesTheStageWordsUpToTheHighestStageReached) {
    put(9, "Me", "http://p/9", 0, true);
    // Five words are filled but a highest stage of 2 takes indexes 0 to 2, three words; 103 and
    // 104 must stay out.
    for (int i = 0; i < 5; ++i) scoreInfo[kScoreWordBase + i] = 100 + i;
    scoreInfo[kScoreLimStage] = 2;
    StoreManager::putAppScoresForOwner();
    EXPECT_EQ(friendOf(9).words, (std::vector<std::uint32_t>{100, 101, 102}));
    // At -1 not even index 0 is taken, and the words copied before must go.
    scoreInfo[kScoreLimStage] = -1;
    StoreManager::putAppScoresForOwner();
    EXPECT_TRUE(friendOf(9).words.empty());
}

TEST_F(StoreManagerTest, PicturesAreDroppedFromMemoryButTheCacheStays) {
    AppFriend* a = addFriend(1);
    AppFriend* b = addFriend(2);
    a->picture = b->picture = {1, 2};
    // The friend passed in is the one spared; nullptr spares nobody.
    StoreManager::clearProfiles(b);
    EXPECT_TRUE(a->picture.empty());
    EXPECT_EQ(b->picture.size(), 2u);
    StoreManager::clearProfiles(nullptr);
    EXPECT_TRUE(b->picture.empty());

    b->picture = {5, 6};
    ASSERT_TRUE(StoreManager::saveFriendProfile(b));
    // Holds a reference of its own, so the friend can still be looked at after the store lets go
    // of it.
    eng::RefPtr<AppFriend> kept(b);
    b->words = {3};
    StoreManager::renewFriends();
    EXPECT_TRUE(kept->picture.empty());
    EXPECT_TRUE(kept->words.empty());
    EXPECT_EQ(StoreManager::In()->friendCount, 0);
    EXPECT_TRUE(StoreManager::loadFriendProfile(kept.get()));
    EXPECT_EQ(kept->picture, (std::vector<std::uint8_t>{5, 6}));
    EXPECT_EQ(StoreManager::sideAppSingle(1000), nullptr);
}

TEST_F(StoreManagerTest, EachRankingClearEmptiesItsOwnList) {
    StoreManager* s = StoreManager::In();
    auto fill = [](auto& list) { list.push_back(std::make_unique<InfiniteRanking>()); };
    // One entry in each list, so a clear that empties a neighbour is seen by the size checks
    // between the calls.
    for (auto* list : {&s->currTopRanking, &s->currMyRanking, &s->prevTopRanking, &s->prevMyRanking, &s->honorRanking})
        fill(*list);
    StoreManager::clearPrevTopRanking();
    EXPECT_TRUE(s->prevTopRanking.empty());
    EXPECT_EQ(s->prevMyRanking.size(), 1u);
    StoreManager::clearPrevMyRanking();
    EXPECT_TRUE(s->prevMyRanking.empty());
    EXPECT_EQ(s->honorRanking.size(), 1u);
    StoreManager::clearHonorRanking();
    EXPECT_TRUE(s->honorRanking.empty());
    EXPECT_EQ(s->currTopRanking.size(), 1u);
    EXPECT_EQ(s->currMyRanking.size(), 1u);
    StoreManager::clearCurrTopRanking();
    StoreManager::clearCurrMyRanking();
}

}  // namespace
