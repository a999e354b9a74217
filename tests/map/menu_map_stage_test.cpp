// The stage map: what the build makes of the player's progress, the per-frame
// visibility pass, taps on the marks, the friends' places and the tutorial
// arrows.
#include <algorithm>
#include <cmath>

#include "map/map_fixture.h"
#include "map/popup_ready2.h"
#include "platform/engine/skeleton.h"

namespace testing_support {
namespace {

// One play of this sound means the map took a tap, and none means it refused it, so the tap tests
// count it right after clearing the sound log.
constexpr int kSoundTap = 817;

// Tests that need progress write it into the global scoreInfo and userInfo arrays before runMap(),
// so that the build sees it. scoreInfo[0] is the index of the last cleared stage and scoreInfo[2]
// the stage the plane stands on. Both count from 0, so mark 5 is the sixth stage.
class MenuMapStageTest : public MapFixture {
protected:
    // Several nodes of each fog row carry the fog tag, so the z order of 80 picks out one node per
    // row. The tests take the first entry as the row where the fog begins, so the order given by
    // tagged() must be kept.
    std::vector<eng::Node*> fogRows() const {
        std::vector<eng::Node*> rows;
        for (eng::Node* c : tagged(MenuMap::kTagFog))
            if (c->getLocalZOrder() == 80) rows.push_back(c);
        return rows;
    }
    // Compares whole log entries, arguments included: "MenuMapUi.hideUiLow 1" does not match a
    // call logged with 0.
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(MenuMapStageTest, ANewPlayerSeesTheFirstMarkOpenAndTheRestLockedAndGrey) {
    ASSERT_TRUE(runMap(1));
    EXPECT_TRUE(shows(mark(0)->getChildByTag(1), "map_mark_on_0"));
    EXPECT_TRUE(shows(mark(1)->getChildByTag(1), "map_mark_off_0"));
    EXPECT_TRUE(shows(mark(2)->getChildByTag(1), "map_mark_off_1"));
    EXPECT_TRUE(shows(mark(14)->getChildByTag(1), "map_mark_off_2"));
    EXPECT_FALSE(mark(0)->getChildByTag(2));  // no stars before a clear
    EXPECT_EQ(island(0)->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(island(1)->getColor(), eng::Color3B(106, 106, 106));
    EXPECT_TRUE(shows(island(0), "map_21_s"));
    EXPECT_TRUE(shows(island(2), "map_41_l"));
    // The marks follow the pattern, a section of 13 every 3200.
    EXPECT_EQ(g_aMarkPos[0], eng::Vec2(208, 241));
    // Mark 14 is 13 + 1, so it repeats mark 1 one section higher: 3693 = 493 + 3200. Mark 104 is 8
    // * 13 + 0, so it has the x of mark 0 and y = 241 + 8 * 3200 = 25841.
    EXPECT_EQ(g_aMarkPos[14], eng::Vec2(482, 3693));
    EXPECT_EQ(g_aMarkPos[104], eng::Vec2(208, 25841));
    // Streaks join each mark to the one before; mark 0 has none.
    EXPECT_FALSE(content()->getChildByTag(1));
    // A streak's tag is ten times its mark's index plus 1: 11 belongs to mark 1, 1041 to mark 104,
    // and tag 1 would be that of mark 0.
    EXPECT_TRUE(content()->getChildByTag(11));
    EXPECT_TRUE(content()->getChildByTag(1041));
    // Islands that float or move carry no glow.
    EXPECT_FALSE(content()->getChildByTag(10 * 8 + 8));  // island 35
    // Glow tags are ten times the mark's index plus 8, so 8 is the glow at mark 0 and 88 the one
    // at mark 8.
    EXPECT_TRUE(content()->getChildByTag(8));

    const auto rows = fogRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_FLOAT_EQ(rows.front()->getPositionY(), g_aMarkPos[15].y - 100);
    EXPECT_TRUE(shows(rows.front()->getChildren().front(), "fog_start"));
    EXPECT_TRUE(shows(rows[1]->getChildren().front(), "fog_bg"));
    // Every row adds four nodes under the fog tag, one of them at z order 80, so the total has to
    // be four times the rows found.
    EXPECT_EQ(tagged(MenuMap::kTagFog).size(), rows.size() * 4);
}

// Areas hold 15 marks, and the fog covers everything above the area of stage lim + 1. With lim 13
// the next stage is 14, still in the first area, so fog begins at mark 15. With lim 14 the next is
// 15, which opens the second area and moves the fog to mark 30. From lim 89 on the next stage lies
// in the last area, marks 90 to 104, and no fog is left.
TEST_F(MenuMapStageTest, TheFogStartsAtTheAreaOfTheNextStage) {
    struct Case {
        int lim, firstMark;  // -1: no fog
    };
    for (const Case c : {Case{13, 15}, Case{14, 30}, Case{44, 60}, Case{88, 90}, Case{89, -1}, Case{104, -1}}) {
        scoreInfo[0] = c.lim;
        ASSERT_TRUE(runMap(1));
        const auto rows = fogRows();
        if (c.firstMark < 0) {
            EXPECT_TRUE(rows.empty()) << c.lim;
            continue;
        }
        ASSERT_FALSE(rows.empty()) << c.lim;
        EXPECT_FLOAT_EQ(rows.front()->getPositionY(), g_aMarkPos[c.firstMark].y - 100) << c.lim;
        // Each area uncovered takes 8 rows off the fog: a start at mark 15 leaves 109 - 8 = 101
        // rows, and a start at mark 90 leaves 109 - 48 = 61.
        EXPECT_EQ(int(rows.size()), 109 - 8 * (c.firstMark / 15)) << c.lim;
    }
}

TEST_F(MenuMapStageTest, StarsShowTheHardLookFirst) {
    scoreInfo[0] = 5;
    // The word for stage j sits at scoreInfo[76 + j], with the normal stars in bits 28 and 29 and
    // the hard stars in bits 30 and 31. This one holds 2 normal and 1 hard, so the first star
    // takes the hard look and the second the normal one. The low bits must not disturb the count.
    scoreInfo[76 + 3] = std::int32_t(2u << 28 | 1u << 30 | 12345);
    // Three hard stars set the sign bit, so the word is negative as a signed integer. Shifting it
    // down without going through unsigned or masking would give -1 instead of 3.
    scoreInfo[76 + 4] = std::int32_t(3u << 30);
    scoreInfo[76 + 6] = std::int32_t(3u << 28);  // above lim_stage: none shown
    ASSERT_TRUE(runMap(1));
    // Gathers the star children in child order, so entry i is the star drawn for position i and
    // its frame name can be checked by index.
    auto stars = [&](int j) {
        std::vector<eng::Node*> out;
        for (eng::Node* c : mark(j)->getChildren())
            if (c->getTag() == 2) out.push_back(c);
        return out;
    };
    auto three = stars(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_TRUE(shows(three[0], "map_mark_star10"));
    EXPECT_TRUE(shows(three[1], "map_mark_star01"));
    auto four = stars(4);
    ASSERT_EQ(four.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shows(four[std::size_t(i)], name("map_mark_star1%d", i)));
    EXPECT_TRUE(stars(6).empty());
    EXPECT_TRUE(stars(0).empty());
}

TEST_F(MenuMapStageTest, ThePlaneShowsThePlaneInUse) {
    for (int id : {5, 21, 0}) {
        flyPlane(id);
        scoreInfo[0] = 10;
        scoreInfo[2] = 7;
        ASSERT_TRUE(runMap(1));
        ASSERT_TRUE(map->m_pPlane) << id;
        EXPECT_TRUE(shows(map->m_pPlane, name("map_plane%02d", id))) << id;
        EXPECT_EQ(map->m_pPlane->getTag(), 5);
        EXPECT_EQ(map->m_pPlane->getLocalZOrder(), 11);
        EXPECT_FLOAT_EQ(map->m_pPlane->getScale(), 0.7f);
    }
    // The planes tab changed the plane: the map draws the new one in place of the old.
    flyPlane(21);
    map->setDrawPlane();
    EXPECT_TRUE(shows(map->m_pPlane, "map_plane21"));
    // A count of one shows that the old sprite left the map; checking m_pPlane alone would miss a
    // stale plane still lying beneath the new one.
    EXPECT_EQ(tagged(5).size(), 1u);
    // With no plane in use the map draws none rather than a stranger's.
    SaveManager::In()->planeList.clear();
    ASSERT_TRUE(runMap(1));
    EXPECT_EQ(map->m_pPlane, nullptr);
    // With m_pPlane null the per-frame pass still has to run, so a few frames are stepped to catch
    // a use of the missing plane.
    step(5);
}

TEST_F(MenuMapStageTest, TheMapStandsWithThePlanesMarkAtTwoFifthsOfTheView) {
    scoreInfo[0] = 60;
    scoreInfo[2] = 50;
    ASSERT_TRUE(runMap(1));
    const float v = view()->getViewSize().height;
    // A node's height in the view is its content y plus the offset. With this offset mark 50 lands
    // at exactly v * 2 / 5, whatever its place on the map.
    EXPECT_NEAR(view()->getContentOffset().y, v * 2 / 5 - g_aMarkPos[50].y, 0.01);
}

TEST_F(MenuMapStageTest, ATapOnAnOpenMarkStartsItsStage) {
    for (int hard : {0, 1}) {
        userInfo[17] = hard;
        scoreInfo[0] = 20;
        scoreInfo[2] = 3;
        ASSERT_TRUE(runMap(1));
        step(30);
        centreOn(5);
        clearSounds();
        platform::clearLog();
        // A reach of 49 is just inside the tap radius; the next test shows that 50 is already
        // outside it.
        tapContent(g_aMarkPos[5] + eng::Vec2(49, 0));
        EXPECT_EQ(played(kSoundTap), 1) << hard;
        EXPECT_TRUE(has(mapCalls(), "MenuMapUi.hideUiLow 1")) << hard;
        // The plane starts at mark 3, so the tap begins a hop that must finish before the ready
        // screen comes. The loop below allows three more frames for it to open.
        step(90);
        for (int i = 0; i < 3 && !topAs<PopupReady2>(); ++i) step();
        ASSERT_TRUE(topAs<PopupReady2>()) << hard;
        EXPECT_EQ(top()->getLocalZOrder(), 10011);
        // The definition number is the stage index added to 10001, or to 20001 in hard mode, so
        // mark 5 loads 10006 or 20006.
        EXPECT_EQ(SaveManager::In()->realStepLoads.back(), (hard ? 20001 : 10001) + 5);
        EXPECT_EQ(scoreInfo[2], 5);
        MenuLayer::clearPopup(true);
    }
}

TEST_F(MenuMapStageTest, TapsOffTheMarksOnLockedMarksOrWhileLockedDoNothing) {
    scoreInfo[0] = 20;
    scoreInfo[2] = 20;
    ASSERT_TRUE(runMap(1));
    step(30);
    struct Case {
        int j;
        eng::Vec2 off;
    };
    // 50 from an open mark (the tap's point is exact here: the screen's
    // transforms round); 10 from the first locked mark (22) and one further on.
    for (const Case c : {Case{19, {50, 0}}, Case{19, {0, -50}}, Case{22, {10, 0}}, Case{23, {0, 10}}}) {
        centreOn(c.j);
        clearSounds();
        platform::clearLog();
        pushAt(g_aMarkPos[c.j] + c.off);
        // 95 frames outlast a whole hop, so one started by mistake would have ended by now and
        // shown itself as a ready screen or a changed scoreInfo[2].
        step(95);
        EXPECT_EQ(played(kSoundTap), 0) << c.j;
        EXPECT_EQ(top(), nullptr) << c.j;
        EXPECT_EQ(scoreInfo[2], 20) << c.j;
        EXPECT_TRUE(mapCalls().empty()) << c.j;
    }
    // A tap through the screen a little off the mark of a locked stage.
    centreOn(22);
    tapContent(g_aMarkPos[22] + eng::Vec2(0, 10));
    step(95);
    EXPECT_EQ(played(kSoundTap), 0);
    EXPECT_EQ(top(), nullptr);
    // The screen locked: a tap on an open mark is refused.
    centreOn(19);
    // The touch lock is static and outlives this map, so notouchOff() below has to release it or
    // taps in later tests would be refused too. The push goes to the centre of an open mark, which
    // leaves the lock as the one reason to refuse it.
    MenuLayer::notouchOn();
    clearSounds();
    pushAt(g_aMarkPos[19]);
    step(2);
    EXPECT_EQ(played(kSoundTap), 0);
    MenuLayer::notouchOff();
}

TEST_F(MenuMapStageTest, FriendsStandAtTheirLastStageTheBestOneAtEachMark) {
    addFriend(1, 7, 100);
    AppFriend* better = addFriend(2, 7, 200);
    addFriend(3, 7, 150);
    addFriend(4, 9, 999, /*picture=*/false);
    addFriend(5, 11, 999, true, /*owner=*/true);
    // Compared as unsigned, this word would beat any small score. Friend 7 with a score of 5 has
    // to win mark 12 instead.
    addFriend(6, 12, 0x80000000u);  // a negative packed word
    addFriend(7, 12, 5);
    // Stage indices end at 104, so a friend at 120 has no mark and must be skipped before the
    // index is used on m_anFriendMark.
    addFriend(8, 120, 5);  // past the last stage
    ASSERT_TRUE(runMap(1));
    EXPECT_EQ(StoreManager::In()->friends[std::size_t(map->m_anFriendMark[7])].get(), better);
    EXPECT_EQ(map->m_anFriendMark[9], -1);
    EXPECT_EQ(map->m_anFriendMark[11], -1);
    // The array holds positions in the friends list, counted from 0, with -1 for a mark without a
    // friend. Friend 7 was added seventh, hence 6.
    EXPECT_EQ(map->m_anFriendMark[12], 6);
    EXPECT_EQ(std::count_if(std::begin(map->m_anFriendMark), std::end(map->m_anFriendMark), [](int f) { return f >= 0; }),
              2);
    // The picture's frame stands beside mark 7.
    eng::Node* holder = nullptr;
    // Friend holders share one tag, so the one for mark 7 is found by its position, which must
    // equal the mark's exactly.
    for (eng::Node* c : tagged(MenuMap::kTagFriend))
        if (c->getPosition() == g_aMarkPos[7]) holder = c;
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->getChildByTag(4));
    EXPECT_FLOAT_EQ(holder->getChildByTag(4)->getPositionX(), -65);
}

TEST_F(MenuMapStageTest, TheFramePassShowsWhatIsInTheWindowForTheShownTab) {
    // With every stage cleared there is no fog, so what is hidden here is hidden by the window or
    // the tab.
    scoreInfo[0] = 104;
    scoreInfo[2] = 3;
    ASSERT_TRUE(runMap(1));
    step(30);
    EXPECT_TRUE(CoreLayer::isVisibled(mark(3)));
    EXPECT_TRUE(CoreLayer::isVisibled(island(3)));
    EXPECT_FALSE(CoreLayer::isVisibled(mark(100)));
    centreOn(100);
    step();
    EXPECT_TRUE(CoreLayer::isVisibled(mark(100)));
    EXPECT_TRUE(CoreLayer::isVisibled(content()->getChildByTag(1001)));  // its streak
    EXPECT_FALSE(CoreLayer::isVisibled(mark(3)));

    // A side tab keeps the islands and hides the marks; the home tab hides both.
    map->viewSubLayer(2, false);
    step();
    EXPECT_FALSE(CoreLayer::isVisibled(mark(100)));
    EXPECT_TRUE(CoreLayer::isVisibled(island(100)));
    map->viewSubLayer(0, false);
    step();
    EXPECT_FALSE(CoreLayer::isVisibled(island(100)));
    EXPECT_FALSE(CoreLayer::isVisibled(map->m_pPlane));
}

// The home tab shows no marks, so a frame pass that simply applied the tab's rule would hide mark
// 3 at once. It has to leave a node alone while its fade runs, which is why the mark is still
// visible and half transparent after 8 frames and gone after 28.
TEST_F(MenuMapStageTest, AnAnimatedTabChangeFadesTheMarksOutAndTheFramePassLetsTheFadeRun) {
    scoreInfo[0] = 10;
    scoreInfo[2] = 3;
    ASSERT_TRUE(runMap(1));
    step(30);
    ASSERT_TRUE(mark(3)->isVisible());
    map->viewSubLayer(0, true);
    step(8);
    EXPECT_TRUE(mark(3)->isVisible());
    EXPECT_GT(mark(3)->getOpacity(), 0);
    EXPECT_LT(mark(3)->getOpacity(), 255);
    step(20);
    EXPECT_FALSE(mark(3)->isVisible());
    // And back: the marks in view fade in again.
    map->viewSubLayer(1, true);
    step(8);
    EXPECT_TRUE(mark(3)->isVisible());
    EXPECT_LT(mark(3)->getOpacity(), 255);
    step(20);
    EXPECT_EQ(mark(3)->getOpacity(), 255);
}

// Once the map has settled, another frame must leave every child as it was. A fade restarted each
// frame could look right on screen and still never finish, so the fade actions are checked as well
// as the visibility.
TEST_F(MenuMapStageTest, ARestFrameStartsNoFadeAndChangesNoVisibility) {
    scoreInfo[0] = 13;
    scoreInfo[2] = 10;
    addFriend(1, 11, 100);
    ASSERT_TRUE(runMap(1));
    step(60);
    std::vector<bool> before;
    for (eng::Node* c : content()->getChildren()) before.push_back(c->isVisible());
    step();
    std::size_t i = 0;
    int shown = 0;
    for (eng::Node* c : content()->getChildren()) {
        // The comparison goes by position in the child list, so it relies on the frame neither
        // adding nor reordering children.
        EXPECT_EQ(c->isVisible(), before[i++]) << c->getTag();
        EXPECT_FALSE(c->getActionByTag(CoreLayer::kTagFadeIn)) << c->getTag();
        EXPECT_FALSE(c->getActionByTag(CoreLayer::kTagFadeOut)) << c->getTag();
        shown += c->isVisible() ? 1 : 0;
    }
    // Guards against an empty pass: if everything were hidden, the checks above would hold without
    // proving anything.
    EXPECT_GT(shown, 5);
}

TEST_F(MenuMapStageTest, TutorialArrowsStandOnTheirMarks) {
    scoreInfo[0] = 10;
    ASSERT_TRUE(runMap(1));
    struct Case {
        int n, stage;
    };
    // The arrow's number is not its stage: 9 and 0 both stand on mark 0, 7 on mark 1, 6 on mark 2,
    // 13 on mark 3 and 11 on mark 4.
    for (const Case c : {Case{9, 0}, Case{6, 2}, Case{7, 1}, Case{11, 4}, Case{13, 3}, Case{0, 0}}) {
        map->setTutoArrow(c.n);
        eng::Node* arrow = mark(c.stage)->getChildByTag(32768);
        ASSERT_TRUE(arrow) << c.n;
        EXPECT_TRUE(dynamic_cast<eng::SkeletonAnimation*>(arrow)) << c.n;
        EXPECT_FLOAT_EQ(arrow->getPositionY(), 30) << c.n;  // half the mark's 60
        map->setTutoArrow(c.n);  // again: still one arrow
        int arrows = 0;
        for (eng::Node* child : mark(c.stage)->getChildren()) arrows += child->getTag() == 32768;
        EXPECT_EQ(arrows, 1) << c.n;
        map->clearTutoArrow(c.n);
        EXPECT_FALSE(mark(c.stage)->getChildByTag(32768)) << c.n;
    }
    // userInfo[43 + n] marks arrow n as done. Once it is set, setTutoArrow(n) must add nothing,
    // even though the same call made an arrow in the loop above.
    userInfo[43 + 6] = 1;
    map->setTutoArrow(6);
    EXPECT_FALSE(mark(2)->getChildByTag(32768));
}

}  // namespace
}  // namespace testing_support
