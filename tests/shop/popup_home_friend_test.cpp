/*
 * Checks the list that ranks friends by their total of stars, its row layout, its taps and its
 * dependence on the Facebook session. Tests fill the store, open the list and compare the ranked
 * friends with the labels on the rows. Taps go in as list coordinates and must open the profile of
 * the friend in that row on top of the list. Session changes need two steps in order: the
 * signed-in state is set first, then the result is delivered, because the popup looks at the state
 * when the result arrives.
 */
#include "shop/popup_home_friend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/entry/app_facebook.h"
#include "app/entry/platform_callbacks.h"
#include "app/texts/texts.h"
#include "shop/friends_fixture.h"
#include "shop/popup_friends.h"

namespace {

using testing_support::FriendsFixture;

class PopupHomeFriendTest : public FriendsFixture {
protected:
    PopupHomeFriend* openList() { return openPopup<PopupHomeFriend>(PopupHomeFriend::kLayerId); }

    // Ids make the order easy to compare; they are read from the popup's own ranking, not from the
    // store.
    static std::vector<long long> rankedIds(const PopupHomeFriend* popup) {
        std::vector<long long> out;
        for (const auto& f : popup->ranked()) out.push_back(f->id);
        return out;
    }
    // The labels on row i's background: name, rank and star total.
    static std::vector<std::string> rowTexts(const PopupHomeFriend* popup, int i) {
        // A missing list or row is passed on as a null box instead of being dereferenced here.
        eng::Node* row = list(popup) ? list(popup)->getChildByTag(i) : nullptr;
        eng::Node* box = row ? row->getChildByTag(PopupHomeFriend::kTagRowBox) : nullptr;
        return {labelOf(box, PopupHomeFriend::kTagName), labelOf(box, PopupHomeFriend::kTagRank),
                labelOf(box, PopupHomeFriend::kTagStars)};
    }
    // The name label stands for the whole row's colour. Row i must exist, as nothing is checked
    // for null on the way.
    static eng::Color3B rowColour(const PopupHomeFriend* popup, int i) {
        eng::Node* box = list(popup)->getChildByTag(i)->getChildByTag(PopupHomeFriend::kTagRowBox);
        return box->getChildByTag(PopupHomeFriend::kTagName)->getColor();
    }
    // The friend of the profile opened on top, 0 for none.
    static long long openedProfile() {
        // When the list itself is on top the cast gives null and the result is 0, so friends in
        // these tests need ids other than 0.
        auto* info = dynamic_cast<PopupFriendInfo*>(MenuLayer::getPopup());
        return info && info->shown() ? info->shown()->id : 0;
    }
    // Stage words holding these stars.
    static std::vector<std::uint32_t> stars(std::initializer_list<std::uint32_t> s) {
        std::vector<std::uint32_t> out;
        for (std::uint32_t n : s) out.push_back(word(100, n));
        return out;
    }
};

// The totals are 3, 30, 12, 30 and 0. Ids 2 and 4 tie at 30 and keep their store order, then come
// 3, 1 and 5.
TEST_F(PopupHomeFriendTest, FriendsRankByTheirStarTotalTiesKeepingTheStoresOrder) {
    std::vector<std::uint32_t> thirty(10, word(5, 3));
    addFriend(1, "low", stars({1, 2}));
    addFriend(2, "first thirty", thirty);
    addFriend(3, "me", stars({3, 3, 3, 3}), true, true);
    addFriend(4, "second thirty", thirty);
    // A friend without stages or picture is still ranked, and so is the owner, unlike in the top
    // three of a stage.
    addFriend(5, "none", {}, false);
    PopupHomeFriend* popup = openList();
    EXPECT_EQ(rankedIds(popup), (std::vector<long long>{2, 4, 3, 1, 5}));
    // Ranking also writes the place, counted from 1, into the friend, where the profile reads it
    // for its ranking label.
    for (std::size_t i = 0; i < popup->ranked().size(); ++i) EXPECT_EQ(popup->ranked()[i]->extra, std::int64_t(i) + 1);
    // The friend's score field receives the star total, not the stage scores: ten stages of 3
    // stars give 30, whatever their score of 5.
    EXPECT_EQ(StoreManager::getAppFriend(2)->score, 30);
    EXPECT_EQ(StoreManager::getAppFriend(3)->score, 12);

    EXPECT_EQ(rowTexts(popup, 0), (std::vector<std::string>{"first thirty", "1", "30"}));
    EXPECT_EQ(rowTexts(popup, 2), (std::vector<std::string>{"me", "3", "12"}));
    EXPECT_EQ(rowTexts(popup, 4), (std::vector<std::string>{"none", "5", "0"}));
    // The own entry is yellow wherever it ranks; the others white.
    EXPECT_EQ(rowColour(popup, 2), eng::Color3B(255, 255, 0));
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(rowColour(popup, i), eng::Color3B::WHITE) << i;
}

TEST_F(PopupHomeFriendTest, TheRowsStand129ApartWithTheirPictures) {
    addFriend(1, "a", stars({3}));
    addFriend(2, "b", stars({2}), false);
    PopupHomeFriend* popup = openList();
    eng::ScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(popup->getChildByTag(popup->m_nScrollTag)->getLocalZOrder(), PopupHomeFriend::kScrollZ);
    // Rows are 117 high with a gap of 12, which makes a pitch of 129. The last row has no gap
    // after it, so two rows need 246.
    EXPECT_NEAR(list(popup)->getContentSize().height, 2 * 129 - 12, 0.01);
    eng::Node* r0 = list(popup)->getChildByTag(0);
    eng::Node* r1 = list(popup)->getChildByTag(1);
    // Row 0 hangs from the top, its centre half a row down: 246 - 58.5 = 187.5. Row 1 follows 129
    // lower, at 58.5.
    testing_support::expectPoint(r0->getPosition(), 276.5f, 246 - 58.5f);
    testing_support::expectPoint(r1->getPosition(), 276.5f, 246 - 58.5f - 129);
    eng::Node* face = r0->getChildByTag(shop::kTagFriendPicture);
    ASSERT_NE(face, nullptr);
    testing_support::expectPoint(face->getPosition(), -241, 0);
    // Width and height are scaled separately to 39, so the 64 by 32 picture becomes a square; the
    // popups of the other tests keep the proportions.
    EXPECT_NEAR(face->getScaleX(), 39.0f / 64, 1e-4);
    EXPECT_NEAR(face->getScaleY(), 39.0f / 32, 1e-4);
    EXPECT_EQ(r1->getChildByTag(shop::kTagFriendPicture), nullptr) << "no bytes, no picture; the row still shows";
    EXPECT_TRUE(r1->isVisible());
    EXPECT_EQ(r1->getChildByTag(PopupHomeFriend::kTagRowBox)->getLocalZOrder(), 2);

    // Destroying a row hides it and empties its box, while the row node and the box stay in the
    // tree and can still be looked up.
    popup->destroyItem(r1);
    EXPECT_FALSE(r1->isVisible());
    EXPECT_TRUE(r1->getChildByTag(PopupHomeFriend::kTagRowBox)->getChildren().empty());
}

TEST_F(PopupHomeFriendTest, ATapOpensTheProfileOfItsRowsFriend) {
    addFriend(1, "a", stars({1}));
    addFriend(2, "b", stars({3}));
    PopupHomeFriend* popup = openList();
    struct Case {
        float x, y;
        long long opened;
    };
    // The y value runs down from the top. Row 0 takes 12 to 129 and row 1 takes 141 to 258, both
    // ends included, and the gaps open nothing. Friend 2 has more stars and so owns row 0. The
    // case at x 0 shows that the left edge counts too.
    for (const Case& c : {Case{300, 11, 0}, Case{300, 12, 2}, Case{0, 129, 2}, Case{560, 130, 0}, Case{300, 141, 1},
                          Case{300, 258, 1}, Case{300, 259, 0}, Case{300, 270, 0}, Case{300, -100, 0}}) {
        SCOPED_TRACE(c.y);
        popup->pushItem(eng::Vec2(c.x, c.y));
        step(2);
        EXPECT_EQ(openedProfile(), c.opened);
        if (c.opened) {
            EXPECT_EQ(MenuLayer::getPopup()->getTag(), PopupFriendInfo::kLayerId);
            EXPECT_EQ(MenuLayer::getPopup()->getLocalZOrder(), PopupFriendInfo::kLayerId);
            // Opening the profile must also ask for that friend's data.
            EXPECT_EQ(fetched().back(), c.opened);
            MenuLayer* profile = MenuLayer::getPopup();
            // The profile leaves the popup stack first and then the node tree, so the next case
            // starts with the list on top again.
            profile->removePopup();
            profile->removeFromParent();
        }
        EXPECT_EQ(MenuLayer::getPopup(), popup);
    }

    // The profile's answer reaches the profile opened over the list.
    popup->pushItem(eng::Vec2(300, 20));
    step(2);
    // The answer carries the id as a string and the locale as language and country; the KR part
    // selects the flag.
    AppFacebook::nativeFacebookAfterFetchUser(R"({"id":"2","name":"Bo B","locale":"ko_KR"})");
    step(2);
    auto* info = dynamic_cast<PopupFriendInfo*>(MenuLayer::getPopup());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(labelText(info->getLabel(info->nameBoxTag(), info->nameLabel())), "Bo B");
    EXPECT_EQ(textureOf(info->getChildByTag(info->flagTag()), shop::kTagFriendFlag), "flag/f_kr.png");
    info->removePopup();
    info->removeFromParent();

    // A friend the store no longer holds opens nothing.
    StoreManager::renewFriends();
    // The list still shows its row, but opening looks the friend up in the store, which is now
    // empty.
    popup->pushItem(eng::Vec2(300, 20));
    step(2);
    EXPECT_EQ(MenuLayer::getPopup(), popup);
}

TEST_F(PopupHomeFriendTest, TheButtonsFollowTheSessionAndASignOutEmptiesTheList) {
    addFriend(1, "a", stars({1}));
    PopupHomeFriend* popup = openList();
    EXPECT_FALSE(popup->isVisibled(popup->loginTag()));
    // Invite and share each own two neighbouring tags, and both must follow the session.
    for (int tag : {popup->inviteTag(), popup->inviteTag() + 1, popup->shareTag(), popup->shareTag() + 1})
        EXPECT_TRUE(popup->isVisibled(tag)) << tag;
    EXPECT_EQ(popup->ranked().size(), 1u);

    // The same handler signs out while a session is open and signs in when there is none, as the
    // call further down shows.
    popup->onFacebookSign_B(nullptr);
    popup->onFacebookInvite_B(nullptr);
    popup->onFacebookShare_B(nullptr);
    EXPECT_EQ(java().callCount("JniFacebookSignOut"), 1u);
    EXPECT_EQ(java().callCount("JniFacebookInvite"), 1u);
    const auto share = java().callsTo("JniFacebookSharing");
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].stringArg(0), MessageText[161]);
    EXPECT_EQ(share[0].stringArg(1), MessageText[162]);
    EXPECT_EQ(share[0].intArg(2), 0);

    // The state changes before the callback; the other way round the popup would still see an open
    // session.
    signedIn = false;
    hFacebookAfterSignOut();
    step(2);
    EXPECT_TRUE(popup->isVisibled(popup->loginTag()));
    for (int tag : {popup->inviteTag(), popup->inviteTag() + 1, popup->shareTag(), popup->shareTag() + 1})
        EXPECT_FALSE(popup->isVisibled(tag)) << tag;
    EXPECT_TRUE(popup->ranked().empty());
    // The row nodes must go together with the ranking, or old rows would remain on screen.
    EXPECT_TRUE(list(popup)->getChildren().empty());
    popup->onFacebookSign_B(nullptr);
    EXPECT_EQ(java().callCount("JniFacebookSignIn"), 1u);

    // Signed in again with the store filled, the list comes back.
    signedIn = true;
    addFriend(2, "b", stars({2}));
    popup->changeFacebookButton(false);
    // Friend 1 does not return, because the sign-out emptied the store as well; the new ranking
    // holds only what was added since.
    EXPECT_EQ(rankedIds(popup), (std::vector<long long>{2}));
}

TEST_F(PopupHomeFriendTest, AResultWhileThePopupIsBeingBuiltOrClosedChangesNothing) {
    addFriend(1, "a", stars({1}));
    PopupHomeFriend* popup = openList();
    signedIn = false;
    // This puts the popup back into its building state, in which an ordinary result is ignored.
    popup->initOn();
    popup->changeFacebookButton(false);
    EXPECT_FALSE(popup->isVisibled(popup->loginTag()));
    EXPECT_EQ(popup->ranked().size(), 1u);
    // Passing true applies the session even in that state, which is how the buttons can be set
    // during building.
    popup->changeFacebookButton(true);
    EXPECT_TRUE(popup->isVisibled(popup->loginTag()));
    EXPECT_TRUE(popup->ranked().empty());
}

// The popup keeps its friends when the store lets them go.
TEST_F(PopupHomeFriendTest, TheListHoldsItsFriends) {
    // This reference outlives the block and keeps the friend readable after the store has dropped
    // its list.
    eng::RefPtr<AppFriend> kept;
    {
        addFriend(1, "a", stars({1}));
        PopupHomeFriend* popup = openList();
        kept = popup->ranked()[0];
        StoreManager::renewFriends();
        // The row is read after the store was renewed, so the text must come from what the popup
        // holds.
        EXPECT_EQ(rowTexts(popup, 0)[0], "a");
    }
    EXPECT_EQ(kept->name, "a");
}

}  // namespace
