// The operator upgrade: which operators serve as material, the picker's
// selection, the confirmation's question, the gold, and the level-up,
// evolution and awakening with what they save and open afterwards.
#include <algorithm>

#include "app/core/random.h"
#include "app/rules/achievements.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_operator_up.h"
#include "hangar/popup_show_card.h"
#include "map/unit_fixture.h"
#include "save/option_info.h"

namespace testing_support {
namespace {

// Runs the material picker and the confirmation over the operators tab and compares the target
// card before and after. The picker chooses a material and its OK opens the confirmation, whose OK
// takes the gold, changes the target in place, consumes the material and opens the reveal. Tests
// may also open the confirmation directly. Cards, gold, achievement counters and tutorial flags
// are shared global state, so SetUp puts the ones that matter into a known condition.
class OperatorUpTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        std::fill(std::begin(achievements), std::end(achievements), 0);
        SaveManager::In()->achievementSaves = 0;
        // Marks both upgrade tutorials as done. With one of these at 0 an upgrade is free and ends
        // without the reveal, which would upset the price and popup checks.
        userInfo[23 + 6] = userInfo[23 + 7] = 1;
        for (const char* f : {"oper_up_box", "oper_up_btn_upgrade0", "oper_up_btn_upgrade3", "oper_up_bar_up",
                              "oper_up_frame", "ui_btn_home", "+/oper_up_img_selected", "+/oper_up_btn_select",
                              "oper_conf_box", "oper_conf_btn_ok", "oper_conf_btn_cancel", "oper_conf_face_c",
                              "oper_conf_face_l", "oper_conf_face_r", "oper_conf_img_arrow"})
            sized(f, 40, 40);
        for (int c = 0; c < 4; ++c) sized(name("oper_conf_txt_title%d", c), 40, 40);
        // An evolution draws a skill, so the random sequence is fixed.
        Seed(7);
    }
    // The picker for owned operator `card`, over the running tab.
    PopupOperatorUp* openUp(OperatorInfo* card) {
        // The tab is started once per test; a second open in the same test reuses it.
        if (!map && !runUnit()) return nullptr;
        // The popup is given the card's index in the owned list, not its pointer, so the card must
        // be owned at this moment.
        MenuLayer::addPopup(eng::createAutoreleased<PopupOperatorUp>(hOperatorIndexForInfo(card)), 10280);
        step(40);
        return topAs<PopupOperatorUp>();
    }
    PopupOperatorConf* openConf(OperatorInfo* target, OperatorInfo* material) {
        if (!map && !runUnit()) return nullptr;
        // A material index of -1 stands for an upgrade without material, as an evolution from
        // level 10 is.
        MenuLayer::addPopup(eng::createAutoreleased<PopupOperatorConf>(hOperatorIndexForInfo(target),
                                                                       material ? hOperatorIndexForInfo(material) : -1),
                            10290);
        step(40);
        return topAs<PopupOperatorConf>();
    }
    // The materials the picker lists, in order.
    static std::vector<OperatorInfo*> materials(OperatorInfo* target) {
        std::vector<OperatorInfo*> out;
        const int t = hOperatorIndexForInfo(target);
        // The k-th material comes back as an index into the owned list. The pointers returned stay
        // owned by that list and end with a consumed card.
        for (int k = 0; k < fOperatorCountForUpgrade(t); ++k)
            out.push_back(SaveManager::In()->operatorList[std::size_t(fOperatorIndexForUpgrade(t, k))].get());
        return out;
    }
    static void richInGold() {
        fItemAdd(kItemGold, 500000);
        step(2);
    }
    // The confirmation's question: the longest label text on it.
    static std::string question(PopupOperatorConf* p) {
        std::string best;
        // Labels sit one level down, inside holder nodes. Length is measured in bytes, the first
        // of equals wins, and a popup without labels gives an empty string.
        for (eng::Node* holder : p->getChildren())
            for (eng::Node* c : holder->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString().size() > best.size()) best = l->getString();
        return best;
    }
};

TEST_F(OperatorUpTest, ALevelUpBooksTheGradesPriceMovesTheSkillsAndConsumesTheMaterial) {
    const auto cards = own({{3001, 5, 1}, {2002, 9}, {2003, 9}});
    richInGold();
    const int gold = fItemCountFast(kItemGold);
    OperatorInfo* t = cards[1];
    // Copied by value, because the upgrade rewrites the card in place.
    const auto attack = t->askill;
    const auto make = t->mskill;
    PopupOperatorUp* up = openUp(t);
    ASSERT_TRUE(up);
    // The target itself and 3001, which is in use, are left out, so 2003 is the one material.
    ASSERT_EQ(up->m_nCount, 1);
    EXPECT_FALSE(up->isEnabled(up->m_nUpTag));
    // Where the row is touched matters: x 300 does nothing here, x 524 hits the select button, and
    // x 50 opens the card's detail in a later test.
    up->pushItem(eng::Vec2(300, 60));
    EXPECT_EQ(up->m_pMaterial, nullptr);
    up->pushItem(eng::Vec2(524, 61));
    EXPECT_EQ(up->m_pMaterial, cards[2]);
    EXPECT_TRUE(up->isEnabled(up->m_nUpTag));
    up->onOk_P(nullptr);
    auto* conf = topAs<PopupOperatorConf>();
    ASSERT_TRUE(conf);
    // Keeps the confirmation readable after it closes, since m_pMaterial is looked at below.
    eng::RefPtr<PopupOperatorConf> held(conf);
    EXPECT_EQ(conf->m_pMaterial, cards[2]);
    step(40);
    SaveManager::In()->operatorSaves = 0;
    conf->onOk_P(nullptr);
    step(3);
    // A grade A level-up costs 2000; the evolution test pays 10000 for its grade B card.
    EXPECT_EQ(fItemCountFast(kItemGold), gold - 2000);
    EXPECT_EQ(t->level, 10);
    EXPECT_EQ(t->askill[0], attack[0]);
    // Neighbouring rows of the skill tables are neighbouring levels, so going from 9 to 10 moves
    // these skills on by one row. Slot 0 does not grow with the level, and slot 3 stays as it was.
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(t->askill[std::size_t(s)], attack[std::size_t(s)] + 1) << s;
    EXPECT_EQ(t->askill[3], attack[3]);
    for (int s = 0; s < 2; ++s) EXPECT_EQ(t->mskill[std::size_t(s)], make[std::size_t(s)] + 1) << s;
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 2u);
    // The consumed card has no place in the owned list any more, so the lookup answers -1.
    EXPECT_EQ(hOperatorIndexForInfo(conf->m_pMaterial), -1);
    // The filter list holds plain pointers beside the owning list, so a consumed card has to leave
    // it too or its entry would dangle.
    for (OperatorInfo* c : SaveManager::In()->operatorFilterList) EXPECT_NE(c->id, 2003);
    // This grade A level-up raises counter 6 and leaves its neighbour 5 alone.
    EXPECT_EQ(achievements[6], 1);
    EXPECT_EQ(achievements[5], 0);
    // Skills, level and the lost material go out in a single save.
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
    EXPECT_EQ(MenuMapUnit::updateSignal, 1);
    auto* reveal = topAs<PopupNewCard>();
    ASSERT_TRUE(reveal);
    // An ordinary upgrade shows the reveal at the picker's own depth; an awakening uses 31010
    // instead.
    EXPECT_EQ(reveal->getLocalZOrder(), 10280);
    EXPECT_FALSE(reveal->m_bAnimate);
    EXPECT_EQ(reveal->m_nUpgradeKind, 0);
}

TEST_F(OperatorUpTest, AnEvolutionGoesBackToLevelOneWithANewDrawnSkill) {
    const auto cards = own({{3001, 5, 1}, {1002, 10}});
    richInGold();
    const int gold = fItemCountFast(kItemGold);
    OperatorInfo* t = cards[1];
    const auto attack = t->askill;
    const auto make = t->mskill;
    // Grade B has no skill in slot 2, so a value of 0 or more afterwards can come from the
    // evolution alone.
    ASSERT_EQ(attack[2], -1);
    PopupOperatorConf* conf = openConf(t, nullptr);
    ASSERT_TRUE(conf);
    conf->onOk_P(nullptr);
    step(3);
    EXPECT_EQ(fItemCountFast(kItemGold), gold - 10000);
    EXPECT_EQ(t->id, 2002);
    EXPECT_EQ(t->level, 1);
    // Falling from level 10 to level 1 takes the kept skills nine rows back in the same family.
    EXPECT_EQ(t->askill[1], attack[1] - 9);
    EXPECT_GE(t->askill[2], 0);
    EXPECT_EQ(t->askill[3], -1);
    EXPECT_EQ(t->mskill[0], make[0] - 9);
    EXPECT_EQ(t->mskill[1], -1);
    // The card caches its row in operatorData. The pointer difference is that index for the new
    // id, and it must follow the id or the card would use the old operator's data.
    EXPECT_EQ(int(t->row), int(fOperatorInfoToData(2002) - operatorData.data()));
    EXPECT_EQ(achievements[8], 1);
    EXPECT_EQ(SaveManager::In()->achievementSaves, 1);
    EXPECT_TRUE(topAs<PopupNewCard>());
}

TEST_F(OperatorUpTest, AnAwakeningConsumesALevel10GradeSMaterialAndOpensTheReveal) {
    const auto cards = own({{2001, 5, 1}, {3002, 10}, {3003, 10}, {3004, 9}});
    richInGold();
    OperatorInfo* t = cards[1];
    // 3003 qualifies. 3004 is the right grade but stands at level 9, and 2001 is in use and of a
    // lower grade.
    EXPECT_EQ(materials(t), (std::vector<OperatorInfo*>{cards[2]}));
    PopupOperatorConf* conf = openConf(t, cards[2]);
    ASSERT_TRUE(conf);
    conf->onOk_P(nullptr);
    step(3);
    EXPECT_EQ(t->id, 4002);
    EXPECT_EQ(t->level, 1);
    // Four cards less the consumed 3003; the target is changed, not replaced, so it still counts.
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 3u);
    EXPECT_EQ(achievements[15], 1);
    auto* reveal = topAs<PopupNewCard>();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->getLocalZOrder(), 31010);
    EXPECT_EQ(reveal->m_nUpgradeKind, -1);
}

TEST_F(OperatorUpTest, DuringTheUpgradeTutorialsItIsFreeAndEndsWithoutTheReveal) {
    const auto cards = own({{3001, 5, 1}, {2002, 4}, {2003, 2}});
    // Reopens the second tutorial, which SetUp had marked as done.
    userInfo[23 + 7] = 0;
    const int gold = fItemCountFast(kItemGold);
    PopupOperatorConf* conf = openConf(cards[1], cards[2]);
    ASSERT_TRUE(conf);
    conf->onOk_P(nullptr);
    step(3);
    EXPECT_EQ(fItemCountFast(kItemGold), gold);
    EXPECT_EQ(cards[1]->level, 5);
    // With no reveal opened and both upgrade popups gone, the tutorial goes on over the bare tab.
    EXPECT_EQ(top(), nullptr);
}

TEST_F(OperatorUpTest, TooLittleGoldToastsAndOpensTheGoldShop) {
    const auto cards = own({{3001, 5, 1}, {1002, 10}});
    while (fItemCountFast(kItemGold) >= 10000) hCostSub(fItemCountFast(kItemGold), [] {});
    // The loop above took the gold below 10000, the price of evolving 1002, so the confirmation's
    // OK must fall short.
    step(3);
    defineJava("JniToastMessage", "(Ljava/lang/String;)V");
    PopupOperatorConf* conf = openConf(cards[1], nullptr);
    ASSERT_TRUE(conf);
    conf->onOk_P(nullptr);
    step(3);
    EXPECT_EQ(cards[1]->id, 1002);
    EXPECT_EQ(java().callsTo("JniToastMessage").size(), 1u);
    // The refused upgrade leaves the confirmation attached, besides leaving the id as it was.
    EXPECT_TRUE(conf->getParent());
}

TEST_F(OperatorUpTest, OnlyFreeUnlockedOperatorsOfTheRightGradeServeAsMaterial) {
    const auto cards = own({{1001, 5, 1}, {1002, 4}, {1003, 3, 0, 1}, {1004, 2, 36}, {9016, 1}, {1005, 10},
                            {2006, 3}, {1007, 2, -1}});
    // The target: 1002; the one in use, the locked one, the working one, a level-10 one and grade A never.
    auto m = materials(cards[1]);
    // Both sides are sorted by address, so the picker's own order plays no part in the comparison.
    std::sort(m.begin(), m.end());
    // What remains is 9016, which counts as grade B here despite its id, and 1007, whose -1 in the
    // third place means it is free.
    std::vector<OperatorInfo*> expected{cards[4], cards[7]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(m, expected);
    PopupOperatorUp* up = openUp(cards[1]);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->m_nCount, 2);
}

TEST_F(OperatorUpTest, AMaterialLockedInItsCardIsSelectedNoMore) {
    const auto cards = own({{3001, 5, 1}, {2002, 4}, {2003, 2}});
    PopupOperatorUp* up = openUp(cards[1]);
    ASSERT_TRUE(up);
    up->pushItem(eng::Vec2(524, 61));
    ASSERT_EQ(up->m_pMaterial, cards[2]);
    // The same row again, but near its left edge, which opens the card instead of selecting it.
    up->pushItem(eng::Vec2(50, 60));
    auto* card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    step(40);
    card->onLock_B(nullptr);
    card->onClose(nullptr);
    EXPECT_EQ(top(), up);
    // Closing the card makes the picker build its list afresh. The locked card drops out and takes
    // the selection with it, so OK cannot consume a card that is no longer listed.
    EXPECT_EQ(up->m_nCount, 0);
    EXPECT_EQ(up->m_pMaterial, nullptr);
    EXPECT_FALSE(up->isEnabled(up->m_nUpTag));
}

TEST_F(OperatorUpTest, AnAwakeningWithoutMaterialExplainsWhatItNeeds) {
    const auto cards = own({{2001, 5, 1}, {3002, 10}, {3003, 9}});
    PopupOperatorUp* up = openUp(cards[1]);
    ASSERT_TRUE(up);
    // The other grade S card is at level 9, one short of what an awakening takes.
    EXPECT_EQ(up->m_nCount, 0);
    EXPECT_FALSE(up->getScrollView());
    ASSERT_TRUE(up->m_nNoneTag);
    // m_nNoneTag names a holder; the label is its first child, reached through that child's own
    // tag.
    EXPECT_EQ(up->getLabel(up->m_nNoneTag, up->getChildByTag(up->m_nNoneTag)->getChildren()[0]->getTag())->getString(),
              MessageText[209]);
    EXPECT_FALSE(up->isEnabled(up->m_nUpTag));
}

TEST_F(OperatorUpTest, PortugueseTakesTheMaterialsNameFirst) {
    const auto cards = own({{3001, 5, 1}, {2002, 4}, {2003, 2}});
    const std::string tn = operatorName(*cards[1]), mn = operatorName(*cards[2]);
    // The country is set before the confirmation opens, because the question is put together then.
    // The usual order is material level, material name, target level, target name.
    optionInfo.country = 0;
    PopupOperatorConf* conf = openConf(cards[1], cards[2]);
    ASSERT_TRUE(conf);
    EXPECT_EQ(question(conf), formatTexts(MessageText[104], {"2", mn, "4", tn}));
    // Removes the first confirmation, so that the next one is built under the new country.
    MenuLayer::clearPopup(true);
    optionInfo.country = 8;
    conf = openConf(cards[1], cards[2]);
    ASSERT_TRUE(conf);
    EXPECT_EQ(question(conf), formatTexts(MessageText[104], {mn, "2", tn, "4"}));
}

}  // namespace
}  // namespace testing_support
