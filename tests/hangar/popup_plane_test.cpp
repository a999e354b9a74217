// The second plane detail popup: the stage's plane and its picture sheet,
// the plane buttons that put another plane's popup in its place, and the
// ruby button that sells nothing.
#include "app/core/plist_registry.h"
#include "app/rules/purse.h"
#include "hangar/deck_fixture.h"
#include "hangar/popup_plane.h"
#include "save/step_data.h"

namespace testing_support {
namespace {

// Opens the plane popup for a plane code held in the step data and watches which picture sheets
// stay loaded. The code goes in first and the popup, which takes no argument, picks it up from
// there. Sheet use counts and MenuLayer's popup stack are global, so tests compare them before and
// after closing.
class PopupPlaneTest : public DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        for (const char* f : {"plane_box", "plane_btn_close", "plane_imag", "plane_btn_ruby", "plane_txt_weapon_atk",
                              "plane_txt_atk_speed", "plane_txt_weapon_st", "plane_gage_00", "plane_gage_01",
                              "plane_gage_10", "plane_gage_11", "plane_spr_wide", "plane_spr_straight"})
            sized(f, 100, 60);
        for (const PlaneData& row : planeData) sized(name("plane_btn_plane%02d", row.id), 80, 50);
        // The step data is global; it is cleared here and again in TearDown so that no plane code
        // passes from one test to another.
        stepDataClear();
    }
    void TearDown() override {
        stepDataClear();
        DeckFixture::TearDown();
    }
    static PopupPlane* openStagePlane(int code) {
        // Must come before the popup is created, as this byte is its one source for the plane.
        setStep8(step_at::kHero, code);
        auto* p = eng::createAutoreleased<PopupPlane>();
        MenuLayer::addPopup(p, PopupPlane::kId);
        step(40);
        return p;
    }
    static std::string sheet(int id) { return name("ihd/92_plane%02d", id); }
    // Which gauge segments show their filled frame.
    static std::vector<bool> filled(PopupPlane* p, int holderTag, const char* on) {
        std::vector<bool> out;
        eng::Node* holder = p->getChildByTag(holderTag);
        // Segments are children tagged 0 to 4. A missing holder gives an empty list, which then
        // fails the comparison instead of crashing.
        for (int k = 0; holder && k < 5; ++k) out.push_back(shows(holder->getChildByTag(k), on));
        return out;
    }
};

TEST_F(PopupPlaneTest, TheStagesPlaneByteChoosesThePictureSheetAndItIsReleasedOnClose) {
    ASSERT_TRUE(runDeck());
    struct Case {
        int code, picture;
    };
    // Codes 0 to 29 have a sheet of their own, and from 30 on sheet 99 serves. 29 and 30 stand on
    // either side of that edge; 200 also shows that the byte is read as unsigned, since m_nCode
    // must give 200 back.
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{29, 29}, Case{30, 99}, Case{45, 99}, Case{200, 99}}) {
        SCOPED_TRACE(c.code);
        PopupPlane* p = openStagePlane(c.code);
        EXPECT_EQ(top(), p);
        EXPECT_EQ(p->m_nCode, c.code);
        EXPECT_EQ(plistUseCount(sheet(c.picture)), 1);
        EXPECT_EQ(plistUseCount("ihd/33_plane"), 1);
        closeTop();
        // The sheets are let go with the popup, so the counts are read after it has had time to
        // end.
        settle();
        EXPECT_EQ(plistUseCount(sheet(c.picture)), 0);
        EXPECT_EQ(plistUseCount("ihd/33_plane"), 0);
    }

    // Every plane shows the same bars: three attack segments, four speed, the wide shot.
    PopupPlane* p = openStagePlane(12);
    EXPECT_EQ(filled(p, p->m_nAttackTag, "plane_gage_01"), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(filled(p, p->m_nSpeedTag, "plane_gage_11"), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(shows(p->getButton(p->m_nStyleTag), "plane_spr_wide"));
}

TEST_F(PopupPlaneTest, APlaneButtonPutsThatPlanesPopupInItsPlaceOnce) {
    ASSERT_TRUE(runDeck());
    // The reference keeps the replaced popup and its buttons alive for the second tap below.
    eng::RefPtr<PopupPlane> first(openStagePlane(3));
    const std::size_t shown = MenuLayer::popupArray.size();
    const int code = planeData[7].id;
    // The button must lead to a different plane, or the swap of sheets would prove nothing.
    ASSERT_NE(code, 3);
    CRSprite* button = first->getButton(first->m_aPlaneTags[7]);
    ASSERT_TRUE(button);
    first->onPlane_B(button);
    step(40);

    auto* second = dynamic_cast<PopupPlane*>(top());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(second->m_nCode, code);
    // An unchanged stack size shows that the second popup replaced the first and was not laid over
    // it.
    EXPECT_EQ(MenuLayer::popupArray.size(), shown);
    EXPECT_FALSE(first->getParent());
    // A second tap on the closed popup's button opens nothing more.
    first->onPlane_B(button);
    step(40);
    EXPECT_EQ(top(), second);
    EXPECT_EQ(MenuLayer::popupArray.size(), shown);

    // Gives up the test's own hold on the first popup. Its sheet may now go, while the second
    // popup's must stay at one use.
    first = nullptr;
    settle();
    EXPECT_EQ(plistUseCount(sheet(3)), 0);
    EXPECT_EQ(plistUseCount(sheet(code)), 1);

    // The touch outside the box closes it.
    second->onClose(nullptr);
    settle();
    EXPECT_EQ(MenuLayer::popupArray.size(), shown - 1);
    EXPECT_EQ(plistUseCount(sheet(code)), 0);
}

TEST_F(PopupPlaneTest, TheRubyButtonAndARubyShortfallOpenNoShop) {
    ASSERT_TRUE(runDeck());
    PopupPlane* p = openStagePlane(21);
    const std::size_t shown = MenuLayer::popupArray.size();
    CRSprite* ruby = p->getButton(p->m_nRubyTag);
    ASSERT_TRUE(ruby);
    p->onRuby_B(ruby);
    step(20);
    // The other way towards a shop: a shortfall reported directly, without the button.
    fCostLack(-5);
    step(20);
    EXPECT_EQ(top(), p);
    EXPECT_EQ(MenuLayer::popupArray.size(), shown);
}

}  // namespace
}  // namespace testing_support
