// The ready screen's partner panel (the roulette, given partners, none) and
// its strip of friends' scores.
#include <algorithm>
#include <set>

#include "app/core/random.h"
#include "app/rules/bombs.h"
#include "map/ready_fixture.h"
#include "online/fb_manager.h"
#include "save/option_info.h"
#include "shop/popup_cash.h"

namespace testing_support {
namespace {

// The parts add up to 2.782 s, which at 60 frames a second is 166.9, rounded up to 167.
constexpr int kSpinFrames = 167;  // 0.5 s + 0.229 + 0.32 + 0.4 + 0.533 + 0.8 s

// Opens the ready screen on a fixed random seed, with known prices and with the partner tutorial
// still open, so that draws are free unless a test closes it. The helpers fetch the nodes by tag
// on each call, since the panel changes its picture, caption and price as a draw proceeds.
class PartnerTest : public ReadyFixture {
protected:
    void SetUp() override {
        ReadyFixture::SetUp();
        Seed(1234);
        readyPartner.clear();
        optionInfo.freePartner = 0;
        // Entry 2 is the price of the first draw on a stage and entry 3 that of a redraw. The
        // values differ so that a test can tell from the balance which one was charged.
        setNMS(initTable[2], 500);
        setNMS(initTable[3], 1200);
        // Entry 37 is 23 + 14, the flag of tutorial chapter 14. At 0 a draw costs nothing; tests
        // about payment set it to 1.
        userInfo[37] = 0;
        for (const char* n : {"ready_box_roulette", "ready_img_roulette", "ready_img_roulette_bg", "ready_btn_partner",
                              "ready_box_partner_price", "ready_txt_change", "ready_txt_partner",
                              "ready_txt_partner_free", "ready_img_lever", "readyani_lever0", "readyani_lever1",
                              "readyani_lever2", "ready_box_rank", "ready_btn_lst_fb", "ready_img_lst_fb_ruby",
                              "+/ready_lst_box"})
            sized(n, 60, 40);
        // The sizes run up to 99, beyond the highest drawn code of 25, because code 40 can lead to
        // picture 30 and an unknown code is shown with picture 99.
        for (int c = 0; c <= 99; ++c) sized(name("+/ready_part_plane%02d", c), 90, 90);
        for (int k = 1; k <= 4; ++k) sized(name("+/ready_lst_frame%d", k), 20, 20);
        for (int a = 0; a < 2; ++a)
            for (int k = 0; k < 3; ++k) sized(name("+/ready_lst_star%d%d", a, k), 8, 8);
    }
    void TearDown() override {
        // readyPartner and the seed outlive a test, so they are reset here before the base class
        // takes its own state down.
        readyPartner.clear();
        RandomClear();
        ReadyFixture::TearDown();
    }
    // A part_use of 1 gives the roulette, 2 a list of given partners and 0 no partner.
    static constexpr const char* kDraw = R"("part_use":1)";

    // Null when the panel has no roulette window, as with given partners or none.
    eng::Node* shownPicture() const {
        CoreLayer* w = ready->partnerWindow();
        return w ? w->getChildByTag(PopupReady2::kTagPartShown) : nullptr;
    }
    // Which caption the panel shows.
    std::string caption() const {
        CRSprite* c = button(ready->partnerCaptionTag());
        for (const char* n : {"ready_txt_change", "ready_txt_partner", "ready_txt_partner_free"})
            if (shows(c, n)) return n;
        return "<none>";
    }
    std::string price() const { return label(ready->priceBoxTag(), ready->priceLabel()); }
    void pull() { ready->onPartUse_B(button(ready->partnerButtonTag())); }
    // A code is a tens digit from 0 to 2 and a ones digit from 0 to 5, which makes 3 * 6 = 18
    // codes. Eighteen different values that all pass the range test must therefore be the whole
    // set. 16, for one, is refused because 16 % 10 is 6. The pointer must have 18 readable
    // entries.
    static bool isOrder(const int* order) {
        std::set<int> seen(order, order + 18);
        if (seen.size() != 18) return false;
        for (int c : seen)
            if (c < 0 || c > 25 || c % 10 > 5) return false;
        return true;
    }
};

TEST_F(PartnerTest, EveryDrawnOrderHoldsTheEighteenCodesOnce) {
    int order[18];
    int firsts[26] = {};
    for (int n = 0; n < 1000; ++n) {
        PopupReady2::randomPartnerOrder(order);
        // An ASSERT, because order[0] is the index into firsts on the next line, and a valid code
        // is at most 25.
        ASSERT_TRUE(isOrder(order)) << n;
        ++firsts[order[0]];
    }
    // Every code comes first now and then.
    for (int c : {0, 5, 10, 15, 20, 25}) EXPECT_GT(firsts[c], 0) << c;
}

TEST_F(PartnerTest, WithoutAPartnerSilhouettesSlideByEvery33FramesAndAnOrderEndsAfter18) {
    ASSERT_TRUE(openReady(6, kDraw));
    EXPECT_TRUE(ready->partnerIdle());
    EXPECT_EQ(ready->partnerChosen(), -1);
    EXPECT_TRUE(isOrder(ready->partnerOrder()));
    EXPECT_EQ(caption(), "ready_txt_partner");
    EXPECT_EQ(price(), "500");
    ASSERT_TRUE(shownPicture());
    // Black at opacity 140 is the silhouette, used as long as no partner has been drawn.
    EXPECT_EQ(shownPicture()->getOpacity(), 140);
    EXPECT_EQ(shownPicture()->getColor(), eng::Color3B(0, 0, 0));

    // Count the steps: one each time the index moves.
    int steps = 0, last = ready->partnerIndex();
    std::vector<int> at;
    // A copy, since partnerOrder() points at the screen's own array, which is filled anew when the
    // order ends.
    std::vector<int> first(ready->partnerOrder(), ready->partnerOrder() + 18);
    bool renewed = false;
    // 33 * 18 + 5 = 599 frames: eighteen steps and a little slack, enough for the index to come
    // back to 0 once.
    for (int f = 1; f <= 33 * 18 + 5; ++f) {
        step();
        if (ready->partnerIndex() != last) {
            ++steps;
            at.push_back(f);
            if (ready->partnerIndex() == 0) renewed = true;
            last = ready->partnerIndex();
        }
    }
    ASSERT_GE(at.size(), 2u);
    // One frame of tolerance, as a step's time need not fall exactly on a frame.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 33, 1) << i;
    EXPECT_TRUE(renewed);
    EXPECT_TRUE(isOrder(ready->partnerOrder()));
    EXPECT_NE(std::vector<int>(ready->partnerOrder(), ready->partnerOrder() + 18), first);
}

TEST_F(PartnerTest, AFreeDrawStoresEntryFiveBeforeTheSpinAndStopsOnItWithTheChangePrice) {
    ASSERT_TRUE(openReady(6, kDraw));
    SaveManager* save = SaveManager::In();
    // Counted before the pull, so that the checks below see just the writes it causes.
    const int writes = save->itemFileWrites, options = save->optionSaves;
    clearSounds();
    pull();
    EXPECT_TRUE(ready->partnerSpinning());
    EXPECT_FALSE(ready->partnerIdle());
    // The result is fixed at the press: it is entry 5 of the order, and the spin merely runs up to
    // it.
    const int chosen = ready->partnerOrder()[5];
    EXPECT_EQ(ready->partnerChosen(), chosen);
    // The code is stored plus one, so that code 0 becomes 1 and differs from an empty 0. No frame
    // has run yet, so the result is already written when the spin begins and does not depend on
    // the spin being watched to its end.
    EXPECT_EQ(hReadyGetValue(7), chosen + 1);
    EXPECT_GT(save->itemFileWrites, writes);
    EXPECT_EQ(fItemCountFast(1), 5000);  // free while the partner tutorial is open
    EXPECT_EQ(optionInfo.freePartner, 1);
    EXPECT_EQ(save->optionSaves, options + 1);
    EXPECT_FALSE(button(ready->partnerButtonTag())->isEnable());
    EXPECT_TRUE(ready->getChildByTag(PopupReady2::kTagShadow));
    EXPECT_EQ(played(808), 1);
    // A press during the spin is refused.
    pull();
    // A second draw would have chosen and stored another code in the middle of the spin.
    EXPECT_EQ(ready->partnerChosen(), chosen);

    // The end is bracketed: after 164 frames the spin still runs, and after 170 it has stopped.
    // Sound 808 belongs to the start and 809 to the stop.
    step(kSpinFrames - 3);
    EXPECT_TRUE(ready->partnerSpinning());
    EXPECT_EQ(played(809), 0);
    step(6);
    EXPECT_FALSE(ready->partnerSpinning());
    EXPECT_EQ(played(809), 1);
    EXPECT_EQ(caption(), "ready_txt_change");
    // The stage now has a partner, so the panel shows the redraw price from entry 3.
    EXPECT_EQ(price(), "1,200");
    EXPECT_TRUE(button(ready->partnerButtonTag())->isEnable());
    EXPECT_FALSE(ready->getChildByTag(PopupReady2::kTagShadow));
    ASSERT_TRUE(shownPicture());
    EXPECT_TRUE(shows(shownPicture(), name("+/ready_part_plane%02d", chosen)));

    // The second draw writes the option file no more.
    pull();
    // freePartner is already 1 from the first draw, so there is nothing new to save in the
    // options.
    EXPECT_EQ(save->optionSaves, options + 1);
}

TEST_F(PartnerTest, OnceTheTutorialIsDoneADrawCostsTheRedrawPriceAndAShortfallChangesNothing) {
    userInfo[37] = 1;
    hReadySetValue(7, 13);  // code 12 drawn earlier
    ASSERT_TRUE(openReady(6, kDraw));
    EXPECT_EQ(ready->partnerChosen(), 12);
    EXPECT_FALSE(ready->partnerIdle());
    // The stored partner is put at the head of the order, and so the panel opens on its picture,
    // in full colour and not as a silhouette.
    EXPECT_EQ(ready->partnerOrder()[0], 12);
    EXPECT_TRUE(shows(shownPicture(), "+/ready_part_plane12"));
    EXPECT_NE(shownPicture()->getOpacity(), 140);
    EXPECT_EQ(caption(), "ready_txt_change");
    EXPECT_EQ(price(), "1,200");
    EXPECT_GT(shownPicture()->getNumberOfRunningActions(), 0u);  // the highlight

    pull();
    step(2);
    // 5000 - 1200 = 3800: a partner from an earlier visit already makes this a redraw.
    EXPECT_EQ(fItemCountFast(1), 3800);
    // The spin has to end first, because a press during it is refused and the shortfall would
    // never be reached.
    step(kSpinFrames + 5);

    // 100 is below the 1,200 of a redraw. The pull must then show a message and open the cash
    // popup on tab 1, while the stored partner and the item file stay as they were.
    setNMS(itemInfo[1], 100);
    const int stored = hReadyGetValue(7);
    const int writes = SaveManager::In()->itemFileWrites;
    platform::jni::Bridge::instance().clearCalls();
    pull();
    step(2);
    EXPECT_EQ(javaCalls("JniToastMessage"), 1);
    ASSERT_TRUE(topAs<PopupCash>());
    EXPECT_EQ(topAs<PopupCash>()->tab(), 1);
    EXPECT_EQ(hReadyGetValue(7), stored);
    EXPECT_FALSE(ready->partnerSpinning());
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes);
}

TEST_F(PartnerTest, TheFirstDrawOfAStageCostsTheFirstPrice) {
    userInfo[37] = 1;
    ASSERT_TRUE(openReady(6, kDraw));
    pull();
    step(2);
    // 5000 - 500 = 4500: nothing is stored for the stage, so the first price applies.
    EXPECT_EQ(fItemCountFast(1), 4500);
}

TEST_F(PartnerTest, GivenPartnersSitSideBySideAndTheOwnPlaneStandsForCode40) {
    // The pictures lie 100 apart around the centre: -100, 0, 100 for three, -50, 50 for two and 0
    // for one. Code 40 becomes the picture of the plane in use, here 5, or 30 when no plane is in
    // use. Code 33 is not one of the known codes and becomes 99.
    struct Case {
        int given[3];
        int count;
        bool ownPlane;
        int pictures[3];
        float x[3];
    } cases[] = {
        {{1, 12, 40}, 3, true, {1, 12, 5}, {-100, 0, 100}},
        {{40, 0, 0}, 1, false, {30, 0, 0}, {0, 0, 0}},
        {{25, 33, 0}, 2, true, {25, 99, 0}, {-50, 50, 0}},
    };
    for (const Case& c : cases) {
        if (c.ownPlane)
            flyPlane(5);
        else
            SaveManager::In()->planeList.front()->use = 0;
        std::string fields = R"("part_use":2,"part_cnt":)" + std::to_string(c.count) + R"(,"part_list":[)";
        // Three entries are always written, whatever the count; the missing fourth or later child
        // checked below shows that part_cnt decides how many are used.
        for (int i = 0; i < 3; ++i) fields += (i ? "," : "") + std::string(R"({"plane":)") + std::to_string(c.given[i]) + "}";
        ASSERT_TRUE(openReady(6, fields + "]")) << fields;
        EXPECT_FALSE(ready->getChildByTag(ready->partnerButtonTag())->isVisible());
        CRSprite* bg = button(ready->partnerBackgroundTag());
        ASSERT_TRUE(bg);
        // Children are placed from the background's corner, so half its width is taken off to
        // compare with offsets from the centre.
        const float mid = bg->getContentSize().width / 2;
        for (int i = 0; i < c.count; ++i) {
            eng::Node* p = bg->getChildByTag(i);
            ASSERT_TRUE(p) << i;
            EXPECT_TRUE(shows(p, name("+/ready_part_plane%02d", c.pictures[i]))) << i;
            EXPECT_FLOAT_EQ(p->getPositionX() - mid, c.x[i]) << i;
        }
        EXPECT_FALSE(bg->getChildByTag(c.count));
        EXPECT_FALSE(ready->partnerWindow());
        // Takes the screen down, so that the next case opens one from its own fields.
        MenuLayer::clearPopup(true);
    }
}

TEST_F(PartnerTest, NoPartnerShowsItsMessageAndNoButton) {
    ASSERT_TRUE(openReady(6, R"("part_use":0)"));
    EXPECT_FALSE(ready->getChildByTag(ready->partnerButtonTag())->isVisible());
    std::string text;
    // The box holds its message as a label among other children; the loop keeps the text of the
    // last label found.
    for (eng::Node* c : ready->getChildByTag(ready->partnerBoxTag())->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c)) text = l->getString();
    EXPECT_EQ(text, MessageText[4]);
    EXPECT_FALSE(ready->partnerWindow());
}

TEST_F(PartnerTest, TheTutorialsFreeDrawHidesThePriceOnStageTwo) {
    // Chapter 14 is marked done, so the free caption comes from setArrow(0) on this stage and not
    // from an open partner tutorial. Stages count from 0, which makes 1 the second stage.
    userInfo[23 + 14] = 1;
    ASSERT_TRUE(openReady(1, kDraw));
    ready->setArrow(0);
    EXPECT_EQ(caption(), "ready_txt_partner_free");
    EXPECT_FALSE(ready->getChildByTag(ready->priceBoxTag())->isVisible());
}

// --- friends ---

class FriendsTest : public PartnerTest {
protected:
    // Looked up by tag on each call, as the strip is drawn again when the mode or the friends
    // change.
    eng::Node* strip() const { return ready->getChildByTag(ready->friendStripTag()); }
    // Looks at direct children only, and takes a null node as not having the frame.
    static bool hasFrame(eng::Node* node, const std::string& frame) {
        if (!node) return false;
        for (eng::Node* c : node->getChildren())
            if (shows(c, frame)) return true;
        return false;
    }
    // In a friend's card the first label is the name. The node must not be null.
    static std::string firstLabel(eng::Node* node) {
        for (eng::Node* c : node->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c)) return l->getString();
        return "<none>";
    }
    // Needs a list, which exists from the second card on; with fewer the view tag is 0.
    CoreLayer* listLayer() const {
        return CoreLayer::innerLayerOf(dynamic_cast<eng::ScrollView*>(ready->getChildByTag(ready->friendViewTag())));
    }
};

TEST_F(FriendsTest, FriendsWhoPlayedTheStageAreListedBestFirstWithPlacesAndFrames) {
    addFriend(1, 6, 300);
    addFriend(2, 5, 900);  // fewer words than the stage number: not listed
    // A score word holds the points in its low 28 bits, the stars of one mode in the two bits
    // above and those of the other mode in the top two. This one is 700 points with 2 stars, hence
    // star00 and star01 but no star02 below.
    addFriend(3, 6, 700 | (2u << 28));
    addFriend(4, 6, 100);
    addFriend(5, 9, 1)->words[6] = 500;  // words beyond the stage as well
    ASSERT_TRUE(openReady(6));
    ASSERT_EQ(ready->friends().size(), 4u);
    // The scores for stage 6 are 700, 500, 300 and 100, which gives the ids 3, 5, 1, 4. Friend 5
    // counts with words[6] and not with its other words.
    const long long ids[] = {3, 5, 1, 4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ready->friends()[std::size_t(i)]->id, ids[i]) << i;

    // The first card in the strip, the others in the list.
    ASSERT_TRUE(strip());
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_frame1"));
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_star00"));
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_star01"));
    EXPECT_FALSE(hasFrame(strip(), "+/ready_lst_star02"));
    EXPECT_TRUE(strip()->getChildByTag(PopupReady2::kTagFriendPicture));
    CoreLayer* list = listLayer();
    ASSERT_TRUE(list);
    auto* view = list->getOwnerScrollView();
    // Three cells of 160 make 480, wider than the view of 305, so the list scrolls. The cells'
    // centres are at 80, 240 and 400.
    EXPECT_FLOAT_EQ(view->getContentSize().width, 480);
    EXPECT_FLOAT_EQ(view->getViewSize().width, 305);
    // All three cells fit in view after a scroll; each holds its card.
    for (int i = 0; i < 3; ++i) {
        eng::Node* cell = list->getChildByTag(i);
        ASSERT_TRUE(cell) << i;
        EXPECT_FLOAT_EQ(cell->getPositionX(), 160.0f * float(i) + 80) << i;
        ready->createItem(cell, i);
        eng::Node* inner = cell->getChildByTag(PopupReady2::kTagCellInner);
        // Cell i holds place i + 2, because place 1 is in the strip. Cells 0 and 1 take frames 2
        // and 3, and cell 2 takes frame 4, which carries its place as a number.
        const std::string frame = i + 1 <= 2 ? name("+/ready_lst_frame%d", i + 2) : "+/ready_lst_frame4";
        EXPECT_TRUE(hasFrame(inner, frame)) << i;
    }
    // The fourth place shows its number.
    eng::Node* fourth = list->getChildByTag(2)->getChildByTag(PopupReady2::kTagCellInner);
    bool four = false;
    for (eng::Node* c : fourth->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c)) four = four || l->getString() == "4";
    EXPECT_TRUE(four);
    // The cell and its inner node stay and are merely hidden and emptied, so that createItem() can
    // fill them again.
    ready->destroyItem(list->getChildByTag(0));
    EXPECT_FALSE(list->getChildByTag(0)->isVisible());
    EXPECT_TRUE(list->getChildByTag(0)->getChildByTag(PopupReady2::kTagCellInner)->getChildren().empty());
}

TEST_F(FriendsTest, OneFriendIsOneCardNoneAndNoScoreLeaveTheStripEmptyOrTheOwnCard) {
    addFriend(1, 6, 300);
    ASSERT_TRUE(openReady(6));
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_frame1"));
    EXPECT_EQ(ready->friendViewTag(), 0);
    MenuLayer::clearPopup(true);

    // Empties the store, so the screen opened next has neither friends nor an own score to show.
    StoreManager::renewFriends();
    ASSERT_TRUE(openReady(6));
    EXPECT_TRUE(strip()->getChildren().empty());
    MenuLayer::clearPopup(true);

    // The own score on the stage: the player's card.
    scoreInfo[76 + 6] = 4321;
    ASSERT_TRUE(openReady(6));
    EXPECT_EQ(firstLabel(strip()), TitleText[57]);
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_frame1"));
}

TEST_F(FriendsTest, ALongNameIsCutAndTheToggleRedrawsTheOtherModesStars) {
    // 300 points, 1 star in the first mode and 3 in the second. After the toggle the third star of
    // mode 1, star12, must therefore be there.
    AppFriend* f = addFriend(1, 6, 300 | (1u << 28) | (3u << 30));
    f->name = "Bartholomew";
    ASSERT_TRUE(openReady(6));
    const std::string shown = firstLabel(strip());
    EXPECT_NE(shown, "Bartholomew");
    EXPECT_GE(shown.size(), 3u);
    // These three bytes are the UTF-8 form of the ellipsis character that ends a shortened name.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_star00"));
    EXPECT_FALSE(hasFrame(strip(), "+/ready_lst_star01"));
    ready->onToggle_B(nullptr);
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_star12"));
    EXPECT_FALSE(hasFrame(strip(), "+/ready_lst_star00"));
}

TEST_F(FriendsTest, TheScreenKeepsItsFriendsWhileTheStoreDropsThemAndReleasesThemWhenItGoes) {
    AppFriend* f = addFriend(1, 6, 300);
    // Holds a reference of its own, so the friend is still alive to be counted after the store and
    // the screen have both let go.
    eng::RefPtr<AppFriend> watch(f);
    const unsigned before = f->getReferenceCount();
    ASSERT_TRUE(openReady(6));
    const unsigned base = f->getReferenceCount();
    // The screen adds one reference, and then the store and the screen each give one back. If
    // before is 2, the count goes 3, 2 and 1, the last being the one held by watch.
    EXPECT_EQ(base, before + 1);
    StoreManager::renewFriends();
    EXPECT_EQ(f->getReferenceCount(), base - 1);
    ready->onToggle_B(nullptr);  // the strip is drawn again from the kept list
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_frame1"));
    MenuLayer::clearPopup(true);
    // Cleared because the screen it pointed to is gone; the frames after it let the release take
    // effect before the count.
    ready = nullptr;
    step(2);
    EXPECT_EQ(f->getReferenceCount(), base - 2);
}

TEST_F(FriendsTest, TheSignInButtonSignsInAndAfterwardsTheFriendsNowInTheStoreAreListed) {
    strokeData[52].state = 1;
    ASSERT_TRUE(openReady(6));
    EXPECT_TRUE(ready->getChildByTag(ready->facebookButtonTag())->isVisible());
    EXPECT_TRUE(ready->getChildByTag(ready->facebookBadgeTag())->isVisible());
    EXPECT_TRUE(strip()->getChildren().empty());
    // Added after the screen was opened, so they are not listed until changeFacebookButton() reads
    // the store again. 400 beats 300, which puts friend 2 in the strip and friend 1 in the list.
    addFriend(1, 6, 300);
    addFriend(2, 6, 400);
    ready->changeFacebookButton();
    EXPECT_FALSE(ready->getChildByTag(ready->facebookButtonTag())->isVisible());
    EXPECT_FALSE(ready->getChildByTag(ready->facebookBadgeTag())->isVisible());
    ASSERT_EQ(ready->friends().size(), 2u);
    EXPECT_EQ(ready->friends()[0]->id, 2);
    EXPECT_TRUE(hasFrame(strip(), "+/ready_lst_frame1"));
    // The second friend in the list.
    EXPECT_NE(ready->friendViewTag(), 0);
}

TEST_F(FriendsTest, ATapInTheListIsFoldedIntoItsCellAndRefusedUnderTheBackLock) {
    for (int i = 1; i <= 4; ++i) addFriend(i, 6, 100u * unsigned(i));
    ASSERT_TRUE(openReady(6));
    // 190 lies in the second cell: 190 - 160 = 30, less an inset of 20, gives 10. In the first
    // cell 30 leads to the same 10.
    ready->pushItem(eng::Vec2(190, 10));
    EXPECT_FLOAT_EQ(ready->friendTapX(), 10);
    ready->pushItem(eng::Vec2(30, 10));
    EXPECT_FLOAT_EQ(ready->friendTapX(), 10);
    MenuLayer::notouchOn();
    // Unlocked, 400 would give 400 - 320 - 20 = 60, so the unchanged 10 shows that the tap was
    // refused.
    ready->pushItem(eng::Vec2(400, 10));
    EXPECT_FLOAT_EQ(ready->friendTapX(), 10);
    // The lock is not part of this screen and would otherwise stay on for the tests that follow.
    MenuLayer::notouchOff();
}

}  // namespace
}  // namespace testing_support
