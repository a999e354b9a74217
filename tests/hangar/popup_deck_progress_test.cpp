// The deck job progress popup: the count-down and its prices, the quick
// finish, the time up, collecting each job kind, the video speed-up, the slot
// bar and the plane stage.
#include <algorithm>

#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/entry/platform_callbacks.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/deck_fixture.h"
#include "hangar/plane_picture.h"
#include "hangar/popup_deck_progress.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "hangar/popup_show_plane.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "shop/popup_cash.h"
#include "shop/popup_slot_buy.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// The deck timers and now() count milliseconds, so job lengths written in seconds are scaled by
// this before they are added to a clock value.
constexpr std::int64_t kSecond = 1000;

// Sets up a job as saved data first and opens the popup on it afterwards. The tests rely on three
// timer states: a positive value is the end time of a running job, -1 is a job that is done but
// not collected, and 0 is an empty slot. The popup's next button therefore finishes a running job
// early but collects one whose timer is -1.
class PopupDeckProgressTest : public DeckFixture {
protected:
    // A plane of that id and level on the job of kind k in slot s, which ends at end.
    int planeOnJob(int id, int level, int k, int s, std::int64_t end) {
        // The value returned is an index into the owned planes, not the plane id. It is also what
        // g_nSelPlane expects.
        const int i = fPlaneAddInfo(id);
        owned(i).level = std::int8_t(level);
        // This mark ties the plane to its slot: the popup uses it to find which plane a slot
        // holds, and collecting an upgrade sets it back to 0.
        owned(i).use = std::int8_t(deckSlotItem(k, s));
        setTimer(k, s, end);
        return i;
    }
    // The job is handed over through globals, so they must be set before openJob creates the
    // popup. With lockIdle true, slots without a job cannot be chosen in the slot bar; with false,
    // pressing one leads to the set-up popup.
    PopupDeckProgress* openProgress(int k, int s, int plane, bool popping = false, bool lockIdle = true) {
        g_nDeckType = k;
        g_nSelSlot = s;
        g_nSelPlane = plane;
        return openJob<PopupDeckProgress>(popping, lockIdle);
    }
    static std::string label(CoreLayer* l, int tag, int label) {
        eng::Label* t = l->getLabel(tag, label);
        return t ? t->getString() : "<none>";
    }
    static int rubies() { return getNMS(itemInfo[kItemRubies]); }
};

// The cases fit whole hours rounded down, plus one: 3599 s is 0 + 1 = 1, 3600 s is 1 + 1 = 2, and
// 72000 s is 20 + 1 = 21. Even the last second costs one ruby.
TEST_F(PopupDeckProgressTest, TheQuickPriceIsAnHourOfRubiesStartedAndNothingInTheLessons) {
    struct Case {
        std::int64_t seconds;
        int price;
    };
    for (const Case& c : {Case{3599, 1}, Case{3600, 2}, Case{72000, 21}, Case{1, 1}}) {
        // quickPrice takes only the time; the job kind comes from this global, where 1 is
        // development, 2 upgrade and 3 dismantle.
        g_nDeckType = 2;
        EXPECT_EQ(PopupDeckProgress::quickPrice(c.seconds * kSecond), c.price) << c.seconds;
    }
    // The upgrade lesson makes the upgrade free, not the dismantle.
    userInfo[23 + 11] = 0;
    // The lesson needs both settings: the chapter number here and a zero in that chapter's entry,
    // which sits at userInfo[23 + chapter].
    PopupTutorialDataManager::In()->chapter = 11;
    EXPECT_EQ(PopupDeckProgress::quickPrice(3600 * kSecond), 0);
    g_nDeckType = 3;
    EXPECT_EQ(PopupDeckProgress::quickPrice(3600 * kSecond), 2);
}

TEST_F(PopupDeckProgressTest, ARunningJobShowsItsPriceAndATicketPaysItAlone) {
    ASSERT_TRUE(runDeck());
    // The extra 500 ms keep the remaining time above a full hour while the popup opens. Without
    // them a few milliseconds would drop the price from 2 to 1.
    const int plane = planeOnJob(1, 0, 2, 0, now() + 3600 * kSecond + 500);
    auto* p = openProgress(2, 0, plane);
    EXPECT_TRUE(shows(p->getButton(p->m_nPriceTag), "deckf2_btn_quick_ruby"));
    EXPECT_EQ(label(p, p->m_nNextTag, p->m_nCountLabel), "2");
    EXPECT_TRUE(p->m_bRunning);
    EXPECT_TRUE(p->isVisibled(p->m_nVideoTag));

    // Item 19 is the quick-finish ticket. It arrives while the popup is already open, so the next
    // frame has to switch both the picture and the number.
    setNMS(itemInfo[19], 1);
    setNMS(itemInfo[kItemRubies], 50);
    step();
    EXPECT_TRUE(shows(p->getButton(p->m_nPriceTag), "deckf2_btn_quick_ticket"));
    // The number is now the one ticket to be paid, no longer the two rubies.
    EXPECT_EQ(label(p, p->m_nNextTag, p->m_nCountLabel), "1");
    const int writes = SaveManager::In()->itemFileWrites;
    p->onNext_B(nullptr);
    // The payment completes in later frames, not inside onNext_B, so the results can be read only
    // after stepping.
    step(3);
    EXPECT_EQ(getNMS(itemInfo[19]), 0);
    EXPECT_EQ(rubies(), 50);
    EXPECT_EQ(javaTexts("JniAdbrixRetention1"), std::vector<std::string>{"Upgrade_free"});
    // Paying ends the job but does not collect it: the timer goes to -1, and the button turns into
    // the complete button.
    EXPECT_EQ(timer(2, 0), -1);
    EXPECT_GT(SaveManager::In()->itemFileWrites, writes);
    EXPECT_TRUE(shows(p->getButton(p->m_nNextTag), "deckf2_btn_complete"));
}

TEST_F(PopupDeckProgressTest, RubiesShortOpenTheRubyShopAndChangeNothing) {
    ASSERT_TRUE(runDeck());
    // Two hours cost at least 2 rubies even after a few milliseconds have passed, so the single
    // ruby given below cannot pay.
    const std::int64_t end = now() + 7200 * kSecond;
    const int plane = planeOnJob(1, 0, 2, 0, end);
    setNMS(itemInfo[kItemRubies], 1);
    auto* p = openProgress(2, 0, plane);
    p->onNext_B(nullptr);
    step(3);
    EXPECT_TRUE(topAs<PopupCash>());
    // The end time must match to the millisecond, which shows that the refused payment did not
    // touch the job.
    EXPECT_EQ(timer(2, 0), end);
    EXPECT_EQ(rubies(), 1);
    EXPECT_TRUE(javaTexts("JniAdbrixRetention1").empty());
}

TEST_F(PopupDeckProgressTest, TheDevelopmentLessonIsFreeAndHidesTheVideo) {
    ASSERT_TRUE(runDeck());
    userInfo[23 + 10] = 0;
    PopupTutorialDataManager::In()->chapter = 10;
    setTimer(1, 0, now() + 7200 * kSecond);
    // Tickets are held on purpose: the lesson's zero price has to win over the ticket, or the
    // label would show 1 and a ticket would be spent.
    setNMS(itemInfo[19], 3);
    auto* p = openProgress(1, 0, 0);
    EXPECT_EQ(label(p, p->m_nNextTag, p->m_nCountLabel), "0");
    EXPECT_FALSE(p->isVisibled(p->m_nVideoTag));
    p->onNext_B(nullptr);
    step(3);
    EXPECT_EQ(getNMS(itemInfo[19]), 3);  // a free finish takes no ticket
    EXPECT_EQ(timer(1, 0), -1);
}

TEST_F(PopupDeckProgressTest, TheTimeUpIsSeenOnTheFirstFrameAndAgainOnReopening) {
    ASSERT_TRUE(runDeck());
    // The job ended 5 ms ago but its timer still holds the end time. Opening the popup is what
    // turns it into -1 and writes the item file.
    const int plane = planeOnJob(3, 4, 2, 0, now() - 5);
    const int writes = SaveManager::In()->itemFileWrites;
    auto* p = openProgress(2, 0, plane);
    EXPECT_EQ(timer(2, 0), -1);
    EXPECT_GT(SaveManager::In()->itemFileWrites, writes);
    // The toast names the level the plane will reach, 5, although the plane itself stays at level
    // 4 until the job is collected.
    const std::string text = strFormat(MessageText[125], TableText[fPlaneInfoToData(3)->name], 5);
    EXPECT_EQ(javaTexts("JniToastMessage"), std::vector<std::string>{text});
    EXPECT_FALSE(p->isVisibled(p->m_nPriceTag));
    closeTop();
    // The recorded calls are dropped so that the comparison after reopening sees only the second
    // toast. This time the timer is already -1 when the popup opens, and the message must still
    // come.
    java().clearCalls();
    openProgress(2, 0, plane);
    EXPECT_EQ(javaTexts("JniToastMessage"), std::vector<std::string>{text});
    closeTop();

    // A clock gone back shows the job's full length.
    setTimer(2, 0, now() + 1000 * 3600 * kSecond);
    p = openProgress(2, 0, plane);
    // The timer lies 1000 hours ahead, longer than the job, so the remaining time is capped at the
    // total. That total comes from the upgrade row of the plane's present level, 4.
    EXPECT_EQ(p->m_nRemainTime, p->m_nTotalTime);
    EXPECT_EQ(p->m_nTotalTime, deckJobMillis(fUpGradeToData(4)->seconds));
}

TEST_F(PopupDeckProgressTest, CollectingADevelopmentAddsAPlaneAndFreesTheOperator) {
    // Both rounds expect the same result, because collecting must not depend on the deck's sub
    // layer being shown beneath the popup.
    for (bool withTab : {true, false}) {
        SCOPED_TRACE(withTab);
        flyPlane(5);
        ASSERT_TRUE(runDeck());
        if (!withTab) map->viewSubLayer(1, false);
        SaveManager* save = SaveManager::In();
        save->operatorList.clear();
        ASSERT_GE(fOperatorAddInfo(1001), 0);
        // 34 is the mark an operator carries while working on job kind 1 in slot 0; the set-up
        // tests check that starting such a job writes it. The popup searches for this mark and
        // puts the operator's list index in g_nOperatorNo.
        save->operatorList.back()->use = 34;
        setTimer(1, 0, -1);
        auto* p = openProgress(1, 0, 0);
        EXPECT_EQ(g_nOperatorNo, 0);
        // The counters are noted after opening, so that only what collecting writes is measured.
        // Operators, planes and achievements must be saved exactly once, while the item file may
        // be written more than once.
        const int items = save->itemFileWrites, ops = save->operatorSaves, planes = save->planeSaves,
                  ach = save->achievementSaves, developed = achievements[18];
        p->onNext_B(nullptr);
        step(2);
        EXPECT_EQ(timer(1, 0), 0);
        EXPECT_EQ(save->operatorList.back()->use, 0);
        ASSERT_EQ(save->planeList.size(), 2u);
        EXPECT_EQ(owned(1).level, 0);
        auto* shown = topAs<PopupShowPlane>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getTag(), 10031);
        // The reveal must point at the plane in the owned list, not at a copy of it.
        EXPECT_EQ(shown->m_pPlane, &owned(1));
        EXPECT_EQ(achievements[18], developed + 1);
        EXPECT_GT(save->itemFileWrites, items);
        EXPECT_EQ(save->operatorSaves, ops + 1);
        EXPECT_EQ(save->planeSaves, planes + 1);
        EXPECT_EQ(save->achievementSaves, ach + 1);
        EXPECT_EQ(javaTexts("JniAdbrixRetention1"), std::vector<std::string>{"Manufacture_Complete"});
        java().clearCalls();
        // The popups are cleared and two frames run before the next round builds the deck again,
        // so that nothing from this round stays on the stack.
        MenuLayer::clearPopup(true);
        step(2);
    }
}

TEST_F(PopupDeckProgressTest, AnUpgradeToTheTopLevelCountsBothAchievements) {
    ASSERT_TRUE(runDeck());
    // The plane starts at level 9 with its job done; the rise to 10 happens only when the job is
    // collected.
    const int plane = planeOnJob(2, 9, 2, 1, -1);
    // slotOpen holds three entries for each job kind, so kind 2 starts at index 3 and its slot 1
    // is 3 + 1 = 4.
    SaveManager::In()->slotOpen[4] = 1;
    auto* p = openProgress(2, 1, plane);
    p->onNext_B(nullptr);
    step(2);
    EXPECT_EQ(owned(plane).level, 10);
    EXPECT_EQ(owned(plane).use, 0);
    // One collection moves two counters, 21 and 19, because level 10 is the top level.
    EXPECT_EQ(achievements[21], 1);
    EXPECT_EQ(achievements[19], 1);
    ASSERT_TRUE(topAs<PopupShowPlane>());
    EXPECT_EQ(topAs<PopupShowPlane>()->m_pPlane, &owned(plane));
}

TEST_F(PopupDeckProgressTest, ADismantleGivesItsRewardsAndKeepsThePopup) {
    for (bool withTab : {true, false}) {
        SCOPED_TRACE(withTab);
        flyPlane(5);
        ASSERT_TRUE(runDeck());
        if (!withTab) map->viewSubLayer(1, false);
        const int plane = planeOnJob(4, 10, 3, 0, -1);
        // Kept only to compare addresses. Collecting takes the plane out of the owned list, so
        // this pointer must not be dereferenced afterwards.
        PlaneInfo* gone = &owned(plane);
        // The rewards are drawn at random; a fixed seed makes the kinds and counts the same on
        // each run.
        Seed(7);
        std::vector<int> before(kItemKinds);
        for (int k = 0; k < kItemKinds; ++k) before[std::size_t(k)] = getNMS(itemInfo[k]);
        auto* p = openProgress(3, 0, plane);
        p->onNext_B(nullptr);
        step(1);
        EXPECT_EQ(top(), p);
        ASSERT_EQ(SaveManager::In()->planeList.size(), 1u);
        // The filter list holds plane pointers of its own, so removing the plane from planeList is
        // not enough: an entry left here would outlive its plane.
        for (PlaneInfo* f : SaveManager::In()->planeFilterList) EXPECT_NE(f, gone);
        for (int s : p->m_bar.slot) EXPECT_FALSE(p->isEnabled(s));
        // The achievements are not reset between the two rounds, so the second dismantle brings
        // the counter to 2.
        EXPECT_EQ(achievements[20], withTab ? 1 : 2);
        int shown = 0;
        for (int b = 0; b < 3; ++b) {
            const int kind = p->m_anRewardKind[std::size_t(b)], count = p->m_anRewardCount[std::size_t(b)];
            // A box without a reward has a count of zero or less and is left out of the checks.
            if (count <= 0) continue;
            ++shown;
            // Each box is compared with the starting amount on its own, which works only while the
            // boxes hold different kinds; two boxes of one kind would add up.
            EXPECT_EQ(getNMS(itemInfo[kind]), before[std::size_t(kind)] + count) << kind;
            EXPECT_EQ(label(p, p->m_anRewardTag[std::size_t(b)], p->m_anRewardLabel[std::size_t(b)]),
                      std::to_string(count));
        }
        // The fade check below reads boxes 0 and 1, so at least two rewards are needed.
        ASSERT_GE(shown, 2);
        // The boxes fade in 30 frames apart.
        auto opacity = [&](int b) { return p->getChildByTag(p->m_anRewardTag[std::size_t(b)])->getOpacity(); };
        // With the frame already run, this makes 30: the first box is partly in and the second has
        // not started. Four more frames bring the second in.
        step(29);
        EXPECT_GT(opacity(0), 0);
        EXPECT_EQ(opacity(1), 0);
        step(4);
        EXPECT_GT(opacity(1), 0);
        MenuLayer::clearPopup(true);
        step(2);
    }
}

TEST_F(PopupDeckProgressTest, TheVideoNeedsTheServerTimeAndTheRewardCutsTenHours) {
    ASSERT_TRUE(runDeck());
    const std::int64_t end = now() + 20 * 3600 * kSecond;
    const int plane = planeOnJob(1, 0, 2, 0, end);
    auto* p = openProgress(2, 0, plane);
    const int saves = SaveManager::In()->dataStructSaves;
    // No server time has been set yet, so the press must end in a message box, and the unchanged
    // save count shows that no waiting time was recorded.
    p->onVideoPlay_B(nullptr);
    step(2);
    auto* box = topAs<PopupBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves);
    closeTop();

    // From here on the server time is known, and the same button asks the platform for the video.
    GameManager::In()->setServerTime(now());
    defineJava("JniShowRewardAd", "()V");
    java().clearCalls();
    p->onVideoPlay_B(nullptr);
    EXPECT_EQ(java().callsTo("JniShowRewardAd").size(), 1u);
    EXPECT_EQ(userInfo[13], 2);
    // Starting the video stores a time 300 seconds after the server's clock in userInfo[8] and
    // saves it at once, before the reward arrives.
    EXPECT_EQ(getNMS(userInfo[8]), int(GameManager::In()->getUtcSecond() + 300));
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);

    const std::int64_t endNow = timer(2, 0);
    // This is the call the platform makes when the video has earned its reward.
    hGetRewardVideoAd(true);
    step(1);
    EXPECT_EQ(timer(2, 0), endNow - 36'000'000);
    // The popup counts down from its own copy of the end time, so the saved timer and m_nEndTime
    // must both move by ten hours, 36,000,000 ms.
    EXPECT_EQ(p->m_nEndTime, endNow - 36'000'000);
    // The label is searched for afresh on each call, since it is removed while the test runs and a
    // kept pointer would dangle.
    auto cutLabel = [&]() -> eng::Label* {
        for (eng::Node* c : p->getChildByTag(p->m_nTimeTag)->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString() == "- 10:00:00") return l;
        return nullptr;
    };
    ASSERT_TRUE(cutLabel());
    // The label is still there 77 frames after the reward and gone after 80.
    step(76);
    EXPECT_TRUE(cutLabel());
    step(3);
    EXPECT_FALSE(cutLabel());
}

TEST_F(PopupDeckProgressTest, TheSlotBarRunsOnlyTheSelectedHammerAndLocksClosedSlots) {
    ASSERT_TRUE(runDeck());
    const int plane = planeOnJob(1, 0, 2, 0, now() + 3600 * kSecond);
    auto* p = openProgress(2, 0, plane);
    for (int s = 0; s < 3; ++s) {
        eng::Node* slot = p->getChildByTag(p->m_bar.slot[std::size_t(s)]);
        ASSERT_TRUE(slot);
        const bool on = s == 0;
        // Child 2 is visible only in the selected slot. In the other slots, children 0 and 2 are
        // paused and child 1 is tinted, so an idle slot does not animate.
        EXPECT_EQ(slot->getChildByTag(2)->isVisible(), on) << s;
        EXPECT_EQ(slot->getChildByTag(0)->isPaused(), !on) << s;
        EXPECT_EQ(slot->getChildByTag(2)->isPaused(), !on) << s;
        EXPECT_EQ(slot->getChildByTag(1)->getColor() == eng::Color3B(135, 100, 57), !on) << s;
    }
    // A zero tag means that no lock was made, because slot 0 is open.
    EXPECT_EQ(p->m_bar.lock[0], 0);
    ASSERT_NE(p->m_bar.lock[2], 0);
    // The handler learns the slot from the button passed to it, so the real lock button is needed
    // here; slot 2 must come out in the purchase popup.
    p->onLock_B(p->getButton(p->m_bar.lock[2]));
    step(2);
    auto* buy = topAs<PopupSlotBuy>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->getTag(), 11130);
    EXPECT_EQ(buy->slot(), 2);
    // Opening the slot directly stands for the purchase. Closing the popup on top then makes the
    // progress popup refresh its locks: slot 2 loses its lock and slot 1 keeps it.
    SaveManager::In()->slotOpen[3 + 2] = 1;
    closeTop();
    EXPECT_FALSE(p->isVisibled(p->m_bar.lock[2]));
    EXPECT_TRUE(p->isVisibled(p->m_bar.lock[1]));
    EXPECT_TRUE(p->getChildByTag(p->m_bar.slot[2])->getChildByTag(0)->isVisible());
    // Under the idle-slot lock the slot just bought cannot be chosen.
    EXPECT_FALSE(p->isEnabled(p->m_bar.slot[2]));
}

TEST_F(PopupDeckProgressTest, TheStageShowsTheSlotsPlaneAndKeepsOneSheet) {
    ASSERT_TRUE(runDeck());
    SaveManager::In()->slotOpen[4] = 1;
    const int a = planeOnJob(3, 0, 2, 0, now() + 3600 * kSecond);
    const int b = planeOnJob(12, 0, 2, 1, now() + 3600 * kSecond);
    // The third plane waits without a job: an end time of 0 leaves slot 0 of kind 1 empty, and the
    // mark is cleared on the next line.
    const int c = planeOnJob(21, 0, 1, 0, 0);
    owned(c).use = 0;
    auto* p = openProgress(2, 0, a);
    // The use count shows whether the plane's picture sheet is held. It must be 1 while plane 3 is
    // on the stage and 0 once another plane replaces it.
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 1);
    // The stage is recognised by its z order, 324; a count above 1 would mean that an old stage
    // was left behind on a slot change.
    auto stages = [&] {
        int n = 0;
        for (eng::Node* ch : p->getChildren())
            if (ch->getLocalZOrder() == 324) ++n;
        return n;
    };
    EXPECT_EQ(stages(), 1);
    p->pressSlot(1);
    EXPECT_EQ(g_nSelPlane, b);
    EXPECT_EQ(stages(), 1);
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 0);
    // Going back and forth must neither add up uses of the sheet nor release it twice.
    p->pressSlot(0);
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 1);
    p->pressSlot(1);
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 0);
    EXPECT_EQ(stages(), 1);
    closeTop();

    // Plane 21 raised by 50 and bobbing.
    setTimer(2, 2, now() + 3600 * kSecond);
    SaveManager::In()->slotOpen[5] = 1;
    // Only now does the plane get its mark for slot 2, together with the timer and the open slot
    // (3 + 2 = 5).
    owned(c).use = std::int8_t(deckSlotItem(2, 2));
    p = openProgress(2, 2, c);
    eng::Node* stage = p->getChildByTag(p->m_nStageTag);
    ASSERT_TRUE(stage);
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(stage->getChildByTag(kTagPlaneEffect));
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getJsonFile(), "anim/deck_ani_21.json");
    EXPECT_GT(stage->getNumberOfRunningActions(), 0);
    const eng::Vec2 home = stage->getAnchorPoint();
    // Subtracting the anchor leaves the raise of 50 plus the current bob; the tolerance allows a
    // swing of 9 either way.
    EXPECT_NEAR(stage->getPositionY() - home.y, 50, 9.01f);
}

TEST_F(PopupDeckProgressTest, AnIdleSlotLeadsBackToTheSetUpWithTheOpeningPlane) {
    ASSERT_TRUE(runDeck());
    SaveManager::In()->slotOpen[4] = 1;
    const int free = fPlaneAddInfo(2);
    const int busy = planeOnJob(1, 0, 2, 0, now() + 3600 * kSecond);
    // The popup is opened with a plane that is not on the job. It selects the slot's own plane and
    // keeps the one it was given in m_nSavedPlane.
    auto* p = openProgress(2, 0, free, false, false);
    EXPECT_EQ(g_nSelPlane, busy);
    EXPECT_EQ(p->m_nSavedPlane, free);
    EXPECT_TRUE(p->isEnabled(p->m_bar.slot[1]));
    // Slot 1 is open but has no job, so pressing it replaces this popup with the set-up, hands the
    // saved plane back to g_nSelPlane and skips the opening animation.
    p->pressSlot(1);
    step(2);
    auto* setUp = topAs<PopupDeckRemodelingDecomposition>();
    ASSERT_TRUE(setUp);
    EXPECT_FALSE(setUp->m_bPopping);
    EXPECT_EQ(setUp->getTag(), 10250);
    EXPECT_EQ(g_nSelPlane, free);
    EXPECT_EQ(g_nSelSlot, 1);
    EXPECT_FALSE(onStack(p));
    closeTop();

    p = openProgress(2, 0, free, false, true);
    EXPECT_FALSE(p->isEnabled(p->m_bar.slot[1]));
}

}  // namespace
}  // namespace testing_support
