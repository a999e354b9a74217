// Golden screens of the friends popups over the world map: the friends list
// signed in (ranked rows, invite and share) and signed out (the sign-in
// button alone), a friend's profile and a stage's top three, drawn by the
// screen pictures and compared with their baselines under
// tests/golden/screens/ (GOLDEN_UPDATE=1 rewrites them; look at each).
//
// The popups are set up as their own tests set them up (the friends
// fixture), their frames given places of their own on the 640 x 1024 canvas
// and the clock pinned, so a picture is the same in every run and in any order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/friends_fixture.h"
#include "shop/popup_friends.h"
#include "shop/popup_home_friend.h"
#include "support/golden.h"
#include "support/golden_screens.h"

namespace testing_support {
namespace {

class ShopGoldenTest : public FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        startGoldenScreen();
        const PlacedFrame frames[] = {
            // The friends list.
            {"en/friend_txt_title", {220, 890}, {200, 50}},
            {"friend_box_article", {40, 190}, {560, 660}},
            {"friend_btn_login", {220, 90}, {200, 80}},
            {"friend_btn_invite", {50, 90}, {250, 80}},
            {"en/friend_txt_invite", {70, 110}, {210, 40}},
            {"friend_btn_share", {340, 90}, {250, 80}},
            {"en/friend_txt_share", {360, 110}, {210, 40}},
            // A friend's profile.
            {"friendinfo_box", {100, 300}, {440, 420}},
            {"friendinfo_txt_title", {220, 650}, {200, 44}},
            {"friendinfo_lst_box", {130, 500}, {380, 120}},
            {"friendinfo_spr_profile", {134, 520}, {48, 48}},
            {"friendinfo_spr_flag", {460, 580}, {36, 24}},
            {"friendinfo_txt_ranking", {140, 400}, {160, 50}},
            {"friendinfo_spr_ranking", {320, 400}, {180, 50}},
            // A stage's top three (the rows below the first at the row pitch).
            {"friends_box", {80, 260}, {480, 520}},
            {"friends_txt_stage", {200, 710}, {240, 44}},
            {"friends_lst_box", {100, 560}, {440, 110}},
            {"friends_spr_profile", {110, 575}, {80, 80}},
            {"friends_spr_score", {330, 575}, {180, 36}},
            {"friends_spr_flag", {200, 630}, {36, 24}},
            {"friends_btn_close", {500, 730}, {50, 50}},
        };
        for (const auto& f : frames) addFrame(f.name, f.at, f.size);
        addWholeFrame("friend_lst_box", 553, 117);
        for (int k = 0; k < 3; ++k)
            for (int lit = 0; lit < 2; ++lit)
                addFrame("+/friends_icon_star" + std::to_string(k) + std::to_string(lit), {0, 0}, {18, 18});
        platform::clearLog();
    }
    void TearDown() override {
        screen::ResetScreenView();
        FriendsFixture::TearDown();
    }

    static PngImage shot() { return goldenShot(); }

    // Stage words holding these stars, each with its score.
    static std::vector<std::uint32_t> stars(std::initializer_list<std::uint32_t> s) {
        std::vector<std::uint32_t> out;
        std::uint32_t score = 1000;
        for (std::uint32_t n : s) out.push_back(word(score += 250, n));
        return out;
    }
    // Four friends, the owner among them, one without a picture.
    static void fourFriends() {
        addFriend(1, "Ann", stars({3, 3, 2}));
        addFriend(2, "Bo", stars({1, 2, 3}), false);
        addFriend(3, "me", stars({3, 3, 3, 3}), true, true);
        addFriend(4, "Cy", stars({2, 1}));
    }
};

TEST_F(ShopGoldenTest, TheFriendsListSignedIn) {
    fourFriends();
    openPopup<PopupHomeFriend>(PopupHomeFriend::kLayerId);
    EXPECT_TRUE(GoldenPicture("screens/friends_list", shot()));
}

TEST_F(ShopGoldenTest, TheFriendsListSignedOut) {
    signedIn = false;
    openPopup<PopupHomeFriend>(PopupHomeFriend::kLayerId);
    step(2);
    EXPECT_TRUE(GoldenPicture("screens/friends_list_signed_out", shot()));
}

// The profile as it stands once the network's answer named the friend and its country.
TEST_F(ShopGoldenTest, AFriendsProfile) {
    AppFriend* f = addFriend(21, "Ann", stars({3, 2}));
    f->extra = 7;
    auto* info = eng::createAutoreleased<PopupFriendInfo>(0);
    ASSERT_NE(info, nullptr);
    held.emplace_back(info);
    MenuLayer::addPopup(info, PopupFriendInfo::kLayerId);
    settle();
    std::string name = "Ann B";
    info->changeFriendLocale(21, name, kKorea);
    step(2);
    EXPECT_TRUE(GoldenPicture("screens/friend_profile", shot()));
}

TEST_F(ShopGoldenTest, AStagesTopThree) {
    addFriend(1, "Ann", {word(5000, 3), word(900, 1)});
    addFriend(2, "Bo", {word(4000, 2), word(12000, 3)});
    addFriend(3, "Cy", {word(3000, 1), word(7000, 2)});
    addFriend(4, "me", {word(9000, 3), word(20000, 3)}, true, true);
    auto* top = eng::createAutoreleased<PopupFriends>(1);
    ASSERT_NE(top, nullptr);
    held.emplace_back(top);
    MenuLayer::addPopup(top, PopupFriends::kLayerId);
    settle();
    EXPECT_TRUE(GoldenPicture("screens/friends_top_three", shot()));
}

}  // namespace
}  // namespace testing_support
