// The friend record as a counted engine object held by the friend store.
#include "online/app_friend.h"

#include <gtest/gtest.h>

#include "online/store_manager.h"

namespace {

TEST(AppFriendTest, ANewRecordHoldsTheStartValues) {
    // The pointer under test is the only holder, so a count of 1 shows that newAppFriend leaves no
    // extra reference behind to leak.
    eng::RefPtr<AppFriend> f = newAppFriend();
    EXPECT_EQ(f->getReferenceCount(), 1u);
    EXPECT_EQ(f->id, 0);
    EXPECT_EQ(f->name, "");
    EXPECT_TRUE(f->words.empty());
    EXPECT_EQ(f->tag, -1);
    EXPECT_EQ(f->tag2, -1);
    EXPECT_FALSE(f->owner);
    EXPECT_EQ(f->url, "");
    EXPECT_TRUE(f->picture.empty());
    EXPECT_EQ(f->score, 0);
    EXPECT_EQ(f->extra, 0);
}

TEST(AppFriendTest, AFriendKeptByAScreenOutlivesTheStoresRenewal) {
    StoreManager::renewFriends();
    // The baseline is read after the renewal, so records left in the store by an earlier test
    // cannot shift the counts below.
    const std::int64_t before = eng::Ref::liveCount();
    std::string name = "Ann", url = "u";
    StoreManager::putAppFriend(7, name, url, 3, false);
    ASSERT_EQ(StoreManager::In()->friends.size(), 1u);
    EXPECT_EQ(eng::Ref::liveCount(), before + 1);

    eng::RefPtr<AppFriend> kept = StoreManager::In()->friends[0];  // as the ready screen retains its friends
    kept->picture.assign(100, 1);
    StoreManager::renewFriends();
    EXPECT_TRUE(StoreManager::In()->friends.empty());
    EXPECT_EQ(kept->name, "Ann");
    // Before the renewal both the store and this pointer held the record. The store let go of its
    // reference, which leaves one holder and the live count still one above the baseline.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(eng::Ref::liveCount(), before + 1);
    kept.reset();
    EXPECT_EQ(eng::Ref::liveCount(), before) << "the last release frees the record";
}

}  // namespace
