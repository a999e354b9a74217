/*
 * Checks how the best friends on a stage are picked and shown in rows, and how a single friend's
 * profile takes its data. Friends go into the store first, because a profile asked for an index
 * without a friend is refused. The fixture helpers then create a popup, put it on the popup stack
 * and let it settle. Answers for a name, country or picture are handed straight to the open popup
 * with a friend id, and the tests read the result back from labels, tags and texture names.
 */
#include "shop/popup_friends.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/text/text_utils.h"
#include "map/menu_map.h"
#include "shop/friends_fixture.h"

namespace {

using testing_support::FriendsFixture;

class PopupFriendsTest : public FriendsFixture {
protected:
    // Returns null before anything is put on the stack when the popup refuses the index, so a test
    // can assert on the pointer instead of crashing.
    PopupFriendInfo* openInfo(int index) {
        auto* info = eng::createAutoreleased<PopupFriendInfo>(index);
        if (!info) return nullptr;
        held.emplace_back(info);
        MenuLayer::addPopup(info, PopupFriendInfo::kLayerId);
        settle();
        return info;
    }
    // The stage decides which score ranks the friends. Creation is expected to succeed here, so
    // the result is used without a null test.
    PopupFriends* openFriends(int stage) {
        auto* friends = eng::createAutoreleased<PopupFriends>(stage);
        held.emplace_back(friends);
        MenuLayer::addPopup(friends, PopupFriends::kLayerId);
        settle();
        return friends;
    }
    // Rows without a friend report a negative index and are skipped, so two friends give two
    // names, in row order.
    static std::vector<std::string> rowNames(PopupFriends* popup) {
        std::vector<std::string> out;
        for (int j = 0; j < PopupFriends::kRows; ++j)
            if (popup->rowFriend(j) >= 0) out.push_back(labelText(popup->getLabel(popup->rowTag(j), popup->nameLabel(j))));
        return out;
    }
};

// ---- the top three --------------------------------------------------------------

TEST_F(PopupFriendsTest, TheTopThreeAreTheBestCandidatesHighestFirstTiesInListOrder) {
    // The expected rows are indexes into the store's list, best first, with -1 for a row that
    // stays empty.
    struct Case {
        std::vector<std::uint32_t> scores;
        std::array<int, 3> rows;
    };
    // In the first case 900, 800 and 700 sit at indexes 1, 3 and 2, and 500 drops out. The later
    // four-score cases let the fourth friend meet a full set of rows whose lowest score lies in a
    // different row each time.
    for (const Case& c : {Case{{500, 900, 700, 800}, {1, 3, 2}},
                          Case{{700, 700, 700, 700}, {0, 1, 2}},
                          Case{{100, 200}, {1, 0, -1}},
                          Case{{300, 100, 200, 250}, {0, 3, 2}},  // the weakest is row 1
                          Case{{100, 300, 200, 250}, {1, 3, 2}},  // the weakest is row 0
                          Case{{300, 200, 100, 150}, {0, 1, 3}},  // the weakest is row 2
                          Case{{300, 200, 100, 100}, {0, 1, 2}},  // equal to the weakest does not replace
                          Case{{}, {-1, -1, -1}}}) {
        // Without a fresh list the friends of the previous case would stay in front and shift the
        // expected indexes.
        StoreManager::renewFriends();
        // Ids count from 1 but rows hold indexes from 0, so confusing the two fails here. The
        // first stage's score is 1 for everybody, so ranking by the wrong stage would tie them and
        // give list order.
        for (std::size_t i = 0; i < c.scores.size(); ++i)
            addFriend(static_cast<long long>(i + 1), "f" + std::to_string(i), {word(1), word(c.scores[i])});
        EXPECT_EQ(PopupFriends::topThree(1), c.rows) << ::testing::PrintToString(c.scores);
    }
}

// The four friends that must be left out have scores from 960 to 990, far above the 10 of the one
// that counts, so letting in a wrong one would take the first row from index 4.
TEST_F(PopupFriendsTest, OnlyFriendsWhoseFurthestStageIsTheOneWithPicturesAndNotTheOwnerCount) {
    addFriend(1, "no picture", {word(1), word(990)}, false);
    // Three stage words make stage 2 the furthest, so this friend is past stage 1 even though a
    // score for it exists.
    addFriend(2, "further", {word(1), word(980), word(5)});
    addFriend(3, "not there", {word(970)});
    addFriend(4, "me", {word(1), word(960)}, true, true);
    addFriend(5, "counted", {word(1), word(10)});
    EXPECT_EQ(PopupFriends::topThree(1), (std::array<int, 3>{4, -1, -1}));
    // A stage of -1 matches nobody and gives three empty rows.
    EXPECT_EQ(PopupFriends::topThree(-1), (std::array<int, 3>{-1, -1, -1}));
}

TEST_F(PopupFriendsTest, TheRowsShowNameStarsScoreAndAskForEachProfile) {
    // The name holds format specifiers on purpose: passed as a format string it would read
    // arguments that do not exist.
    addFriend(11, "Ann %s%n", {word(1), word(1234567, 2)});
    // 0xFFFFFF is 16777215, which needs two separators and also outranks Ann, so the later friend
    // takes row 0.
    addFriend(12, "Bo", {word(1), word(0xFFFFFF, 3)});
    PopupFriends* popup = openFriends(1);
    EXPECT_EQ(popup->stage(), 1);
    EXPECT_EQ(rowNames(popup), (std::vector<std::string>{"Bo", "Ann %s%n"})) << "names are texts, not formats";
    // The profiles are asked for in row order, 12 before 11, not in the order of the store.
    EXPECT_EQ(fetched(), (std::vector<std::int64_t>{12, 11}));

    // Row 1: two lit stars, the score with separators, at z 312 and 322, 128 below row 0.
    eng::Node* box0 = popup->getChildByTag(popup->rowTag(0));
    eng::Node* box1 = popup->getChildByTag(popup->rowTag(1));
    EXPECT_EQ(box1->getLocalZOrder(), 312);
    EXPECT_NEAR(box0->getPositionY() - box1->getPositionY(), 128, 0.01);
    EXPECT_EQ(popup->getChildByTag(popup->pictureTag(1))->getLocalZOrder(), 317);
    EXPECT_EQ(popup->getChildByTag(popup->flagTag(1))->getLocalZOrder(), 327);
    // The button may carry other children, so only sprites are collected. In the names the first
    // digit is the star's place and the second tells whether it is lit: two stars give 01, 11 and
    // then 20.
    std::vector<std::string> stars;
    for (eng::Node* n : popup->getButton(popup->rowTag(1))->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(n)) stars.push_back(s->getSpriteFrameName());
    EXPECT_EQ(stars, (std::vector<std::string>{"+/friends_icon_star01", "+/friends_icon_star11",
                                               "+/friends_icon_star20"}));
    // The score holder is the tag before the flag's.
    EXPECT_EQ(labelText(popup->getLabel(popup->flagTag(1) - 1, popup->nameLabel(1) + 1)), "1,234,567");
    EXPECT_EQ(labelText(popup->getLabel(popup->flagTag(0) - 1, popup->nameLabel(0) + 1)), "16,777,215");

    // Each row's picture hangs at z -1 under tag 141, scaled to 100 on its longer side.
    eng::Node* picture = popup->getChildByTag(popup->pictureTag(0))->getChildByTag(shop::kTagFriendPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), -1);
    // The fixture's default picture is 64 on its longer side, so the scale is 100 / 64 = 1.5625.
    EXPECT_NEAR(picture->getScale(), 100.0f / 64, 1e-4);
}

// Bo's 900 puts him in row 0 and Ann in row 1, the reverse of the store order, so an answer placed
// by store index would land in the wrong row.
TEST_F(PopupFriendsTest, TheAnswersReachOnlyTheRowOfTheirFriend) {
    addFriend(11, "Ann", {word(500)});
    addFriend(12, "Bo", {word(900)});
    PopupFriends* popup = openFriends(0);
    std::string name = "Zed";
    popup->changeFriendLocale(99, name, kKorea);
    EXPECT_EQ(rowNames(popup), (std::vector<std::string>{"Bo", "Ann"})) << "an id not shown changes nothing";
    // The unknown id must not hang a flag on either row.
    for (int j = 0; j < 2; ++j)
        EXPECT_EQ(popup->getChildByTag(popup->flagTag(j))->getChildByTag(shop::kTagFriendFlag), nullptr);

    popup->changeFriendLocale(11, name, kKorea);
    EXPECT_EQ(rowNames(popup), (std::vector<std::string>{"Bo", "Zed"}));
    EXPECT_EQ(textureOf(popup->getChildByTag(popup->flagTag(1)), shop::kTagFriendFlag), "flag/f_kr.png");
    EXPECT_EQ(popup->getChildByTag(popup->flagTag(0))->getChildByTag(shop::kTagFriendFlag), nullptr);

    eng::Node* holder = popup->getChildByTag(popup->pictureTag(0));
    eng::Node* first = holder->getChildByTag(shop::kTagFriendPicture);
    popup->changeFriendPicture(11, picture(20, 50));
    EXPECT_EQ(holder->getChildByTag(shop::kTagFriendPicture), first) << "row 0 is Bo's";
    popup->changeFriendPicture(12, picture(20, 50));
    eng::Node* replaced = holder->getChildByTag(shop::kTagFriendPicture);
    EXPECT_NE(replaced, first);
    // The new picture takes the old one's place under the same tag; a third child would mean the
    // old one was left behind.
    EXPECT_EQ(holder->getChildren().size(), 2u) << "the button and one picture";
    EXPECT_EQ(textureOf(holder, shop::kTagFriendPicture), "/-12");
    // The longer side of a 20 by 50 picture is 50, so 100 / 50 gives 2.
    EXPECT_NEAR(replaced->getScale(), 2.0f, 1e-4);
}

// ---- the profile ------------------------------------------------------------------

TEST_F(PopupFriendsTest, AProfileOpensOnlyForAFriendOfTheStore) {
    addFriend(21, "Ann", {});
    addFriend(22, "Bo", {});
    // With two friends the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(eng::createAutoreleased<PopupFriendInfo>(index), nullptr);
    }
    // A refused index must not send a request for a profile either.
    EXPECT_TRUE(fetched().empty());
    PopupFriendInfo* info = openInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shown()->id, 22);
    EXPECT_EQ(fetched(), (std::vector<std::int64_t>{22}));
    EXPECT_EQ(map->getChildByTag(PopupFriendInfo::kLayerId), info);
    EXPECT_EQ(labelText(info->getLabel(info->nameBoxTag(), info->nameLabel())), "Bo");
    // The ranking comes from the friend's extra field, which is still 0 when no list has ranked
    // it.
    EXPECT_EQ(labelText(info->getLabel(info->rankingTag(), info->nameLabel() + 1)), "0");
    EXPECT_EQ(info->getChildByTag(info->flagTag())->getLocalZOrder(), 331);
}

TEST_F(PopupFriendsTest, AProfileShowsItsAnswersAndTheUnknownFlagForACountryWithoutOne) {
    AppFriend* f = addFriend(21, "Ann", {}, false);
    // This is the field the ranked friend list fills with the rank.
    f->extra = 7;
    PopupFriendInfo* info = openInfo(0);
    EXPECT_EQ(labelText(info->getLabel(info->rankingTag(), info->nameLabel() + 1)), "7");
    eng::Node* holder = info->getChildByTag(info->pictureTag());
    EXPECT_EQ(holder->getChildByTag(shop::kTagFriendPicture), nullptr) << "no bytes, an empty holder";

    // Id 22 is not the friend on show, so neither its name nor its picture may appear.
    std::string other = "Other";
    info->changeFriendLocale(22, other, kKorea);
    info->changeFriendPicture(22, picture());
    EXPECT_EQ(labelText(info->getLabel(info->nameBoxTag(), info->nameLabel())), "Ann");
    EXPECT_EQ(holder->getChildByTag(shop::kTagFriendPicture), nullptr);

    std::string name = "Ann B";
    // A country is two letters packed with the first in the low byte. Here both are q, 113 + 256 *
    // 113 = 29041, a code without a flag picture.
    const std::int32_t nowhere = 'q' + 256 * 'q';
    info->changeFriendLocale(21, name, nowhere);
    EXPECT_EQ(labelText(info->getLabel(info->nameBoxTag(), info->nameLabel())), "Ann B");
    EXPECT_EQ(textureOf(info->getChildByTag(info->flagTag()), shop::kTagFriendFlag), "flag/f_zz.png");
    // A later answer with a known country replaces the unknown flag.
    info->changeFriendLocale(21, name, kKorea);
    EXPECT_EQ(textureOf(info->getChildByTag(info->flagTag()), shop::kTagFriendFlag), "flag/f_kr.png");

    info->changeFriendPicture(21, {1, 2, 3});
    EXPECT_EQ(holder->getChildByTag(shop::kTagFriendPicture), nullptr) << "bytes that are no picture hang nothing";
    info->changeFriendPicture(21, picture(50, 25));
    EXPECT_EQ(textureOf(holder, shop::kTagFriendPicture), "/-21");
}

// The store may be renewed while a profile is open: the popup keeps its friend.
TEST_F(PopupFriendsTest, AProfileOutlivesTheStoresList) {
    addFriend(21, "Ann", {});
    PopupFriendInfo* info = openInfo(0);
    StoreManager::renewFriends();
    std::string name = "Ann C";
    info->changeFriendLocale(21, name, kKorea);
    EXPECT_EQ(labelText(info->getLabel(info->nameBoxTag(), info->nameLabel())), "Ann C");
    // The answer changes the label alone; the friend's record keeps the name it was added with.
    EXPECT_EQ(info->shown()->name, "Ann");
}

}  // namespace
