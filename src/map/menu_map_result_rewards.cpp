// The result tab's reward sequence: the stage's clear gold, its normal or
// first-clear reward and its first-3-stars reward, then one reward per chest
// collected, each granted when its box has faded in or its chest has opened;
// the skip grants what is left at once.
#include <algorithm>

#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/missions.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "arcade/game_info.h"
#include "map/centred_sprite.h"
#include "map/menu_map_result.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "save/save_manager.h"
#include "save/step_data.h"

// Weight ‰, amount, item kind; the rows of each chest kind add up to 1000.
const ChestRate g_aChestRate[kChestRateRows] = {
    {600, 2, 2, 0},  {300, 3, 2, 0},  {95, 4, 2, 0},    {5, 5, 2, 0},     // 1
    {300, 1, 2, 0},  {650, 2, 2, 0},  {50, 3, 2, 0},                      // 2
    {700, 1, 2, 0},  {300, 2, 2, 0},                                      // 3
    {700, 1, 20, 0}, {250, 2, 20, 0}, {50, 3, 20, 0},                     // 4
    {1000, 1, 20, 0},                                                     // no kind
    {1000, 2, 20, 0},                                                     // 6
    {100, 1, 30, 0}, {10, 2, 30, 0},  {300, 1, 27, 0},  {100, 2, 27, 0},  // 7
    {45, 3, 27, 0},  {300, 1, 28, 0}, {100, 2, 28, 0},  {45, 3, 28, 0},   //
    {700, 1, 30, 0}, {300, 2, 30, 0},                                     // 8
    {1000, 1, 30, 0},                                                     // 9
    {1000, 2, 30, 0},                                                     // 10
    {700, 1, 27, 0}, {300, 2, 27, 0},                                     // 11
    {1000, 1, 27, 0},                                                     // 12
    {1000, 2, 27, 0},                                                     // 13
    {700, 1, 28, 0}, {300, 2, 28, 0},                                     // 14
    {1000, 1, 28, 0},                                                     // 15
    {1000, 2, 28, 0},                                                     // 16
    {0, 1, 20, 0},   {0, 2, 20, 0},   {0, 3, 20, 0},                      // 5, then as 7
    {100, 1, 30, 0}, {10, 2, 30, 0},  {300, 1, 27, 0},  {100, 2, 27, 0},  //
    {45, 3, 27, 0},  {300, 1, 28, 0}, {100, 2, 28, 0},  {45, 3, 28, 0},   //
};
// The first row of each chest kind in g_aChestRate, indexed by kind - 1, with the row count in
// kChestRows beside it. Kind 2 starts at row 4 and has 3 rows, so it covers 4 to 6; kind 5 stands
// out of order at 34. Row 12 belongs to no kind. Inserting or removing a row moves every later
// start, so both tables must change with it.
const std::int8_t g_anChestIndexFromKind[kChestKinds] = {0, 4, 7, 9, 34, 13, 14, 22, 24, 25, 26, 28, 29, 30, 32, 33};

namespace {

// The rows of each kind, counted from its first row.
constexpr int kChestRows[kChestKinds] = {4, 3, 2, 3, 11, 1, 8, 2, 1, 1, 2, 1, 1, 2, 1, 1};
// The opening animation of each kind ("chest_0%d").
constexpr int kChestAnimation[kChestKinds] = {0, 0, 1, 4, 2, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};

constexpr int kGoldSkill = 2;          // skillValue: the operator's gold bonus in percent
constexpr int kFirstStarsCounter = 17;  // achievements
constexpr int kSoundReward = 814;
constexpr float kStep = 0.55f, kFadeRate = 1.8f, kEndAfter = 1.0f;
constexpr int kChestsInRow = 3;

// Without a game record the cell reads 0, which is below the first chest kind, so initResultItem
// adds no chest for it.
std::int32_t slot(int cell) { return gameInfo ? getNMS(gameInfo[cell]) : 0; }

// The picture of an item kind and its amount, bottom right, in a box.
void fillBox(eng::Node* box, int kind, int amount) {
    // A box that could not be found only loses its picture and number; its reward is already held
    // in m_aPairs.
    if (!box) return;
    addCentred(box, strKind("+/result_icon2_00", kind), 0);
    // The anchor is the text's bottom right corner, so longer amounts grow to the left and stay in
    // the box. In a box of 100 by 100 that corner stands at (76, 22).
    eng::Label* count = eng::Label::createWithSystemFont(intToComma(amount), "", 12);
    count->setAnchorPoint(eng::Vec2(1, 0));
    const eng::Size& size = box->getContentSize();
    count->setPosition(eng::Vec2(size.width / 2 + 26, size.height / 2 - 28));
    box->addChild(count, 1);
}

// Each call loads a new animation: addChest reads only the length from its own, while openChest
// puts another on the layer.
eng::SkeletonAnimation* chestAnimation() {
    return eng::SkeletonAnimation::createWithJsonFile("anim/ingame_chest.json", "anim/ingame_chest.atlas", 1);
}

}  // namespace

// Picks a row by using up r, weight by weight. For kind 1 and r 930: 930 - 600 = 330, 330 - 300 =
// 30, and 30 is below 95, so the third row gives amount 4. Rows of weight 0, the first three of
// kind 5, cannot be drawn with r at 0 or more. The result is null for a kind outside 1 to 16 and
// for an r of 1000 or more.
const ChestRate* chestRowFor(int kind, int r) {
    if (kind < 1 || kind > kChestKinds) return nullptr;
    const int first = g_anChestIndexFromKind[kind - 1];
    const int rows = kChestRows[kind - 1];
    for (int k = first; k < first + rows && k < kChestRateRows; ++k) {
        if (r < g_aChestRate[k].weight) return &g_aChestRate[k];
        r -= g_aChestRate[k].weight;
    }
    return nullptr;
}

// The one place a reward is paid. The flag makes it happen once per pair, whichever comes first:
// the end of a fade, the chest's item event or the skip.
void MenuMapResult::grant(int i) {
    if (m_abGranted[i]) return;
    m_abGranted[i] = true;
    const Pair& p = m_aPairs[i];
    fItemAdd(p.kind, p.amount);
    m_nLastGranted = i;
}

// Shows one of the fixed rewards and pays it at the end of its fade. The pair is stored before
// anything moves, so resultAnimSkip can pay it early. m_fDelay grows by kStep, which is also the
// fade's length, so one box starts as the one before it ends: from 0 they start at 0.55, 1.1 and
// 1.65 seconds.
void MenuMapResult::addFixedSlot(int i, const char* box, const char* caption, bool captionShown, int kind,
                                 int amount) {
    m_fDelay += kStep;
    m_aPairs[i] = Pair{kind, amount};
    m_anBox[i] = addSpriteCenter(box, 401);
    fillBox(getButton(m_anBox[i]), kind, amount);
    auto fadeIn = [this](int tag, float delay, eng::FiniteTimeAction* then) {
        eng::Node* node = getChildByTag(tag);
        if (!node) return;
        // Without cascading, the icon and the number inside the box would show at full strength
        // while the box is still transparent.
        node->setCascadeOpacityEnabled(true);
        node->setOpacity(0);
        node->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay), eng::CallFunc::create([] { EffectPlayNew(kSoundReward, false); }),
            eng::EaseOut::create(eng::FadeIn::create(kStep), kFadeRate), then ? then : eng::CallFunc::create([] {})));
    };
    fadeIn(m_anBox[i], m_fDelay, eng::CallFunc::create([this, i] { grant(i); }));
    if (caption) {
        m_anCaption[i] = addSpriteCenter(caption, 402);
        if (captionShown)
            fadeIn(m_anCaption[i], m_fDelay, nullptr);
        else
            changeVisible(m_anCaption[i], false);
    }
}

// Draws the reward of equipment cell i and hides its box until the chest opens. i is the cell, j
// counts the chests shown: with chests in cells 1 and 3 only, they get j 0 and 1. The kind must be
// 1 to 16, as it indexes kChestAnimation; initResultItem sees to that. The draw happens here, so a
// skip pays what the animation would have shown.
void MenuMapResult::addChest(int i, int j) {
    const int kind = slot(kGameEquipFirst + i);
    const ChestRate* row = chestRowFor(kind, int(Random(1000)));
    // The fourth chest, j 3, no longer fits the first row and brings in the added background,
    // once.
    if (j == kChestsInRow) m_nChestAdd = addSpriteCenter("result_box_add", 401);
    m_anBox[kFixedSlots + i] = addSpriteCenter(strKind("result_box_box0", j), 403);
    m_aPairs[kFixedSlots + i] = row ? Pair{row->kind, row->amount} : Pair{};
    fillBox(getButton(m_anBox[kFixedSlots + i]), m_aPairs[kFixedSlots + i].kind, m_aPairs[kFixedSlots + i].amount);
    if (eng::Node* box = getChildByTag(m_anBox[kFixedSlots + i])) {
        box->setCascadeOpacityEnabled(true);
        box->setOpacity(0);
    }
    // This copy only tells the animation's length and is never put on the layer; the RefPtr lets
    // go of it at the end of the method.
    eng::RefPtr<eng::SkeletonAnimation> probe(chestAnimation());
    m_fDelay += probe ? probe->getAnimationDuration(strKind("chest_00", kChestAnimation[kind - 1])) : 0;
    // Each chest waits its own animation's length after the one before. The name carries j, not i,
    // and resultAnimSkip must count the same way to cancel it.
    scheduleOnce([this, i](float) { openChest(i); }, m_fDelay, strFormat("__boxOpen%d__", j));
}

// Plays the chest over its hidden box. The box appears and the reward is paid at the animation's
// "item" event, not at its end.
void MenuMapResult::openChest(int i) {
    EffectPlayNew(kSoundReward, false);
    eng::Node* box = getChildByTag(m_anBox[kFixedSlots + i]);
    eng::SkeletonAnimation* anim = chestAnimation();
    if (!anim) return;
    if (box) anim->setPosition(box->getPosition());
    addChild(anim, kTagChestOpen + i, kTagChestOpen + i);
    const int kind = slot(kGameEquipFirst + i);
    anim->setEventListener([this, i](eng::TrackEntry*, const eng::SkeletonEvent& e) {
        if (e.name != "item") return;
        if (eng::Node* b = getChildByTag(m_anBox[kFixedSlots + i])) b->setOpacity(255);
        grant(kFixedSlots + i);
    });
    // The cell is read again here, so the clamp keeps the table index in range whatever it holds
    // by now.
    anim->setAnimation(0, strKind("chest_00", kChestAnimation[std::clamp(kind, 1, kChestKinds) - 1]), false);
}

// Starts the whole sequence: gold in slot 0, the clear reward in 1, the stars reward in 2, then
// the chests, all queued on the same m_fDelay. The three fixed rewards need a success; chests
// collected are paid after a failed stage too.
void MenuMapResult::initResultItem(bool success, bool firstClear, bool firstStars) {
    bool save = false;
    if (success) {
        const int regold = stepI16(step_at::kRegold);
        if (regold != 0) {
            // Whole numbers, fraction dropped: 250 gold with a skill of 30 gives 250 + 75 = 325.
            // The bonus caption shows only when the skill really added something.
            const int gold = regold + regold * skillValue[kGoldSkill] / 100;
            addFixedSlot(0, "result_box_reward_0", "result_img_txt_bonus_clear", gold > regold, kItemGold, gold);
        }
        if (firstClear) {
            // Items are one byte apart and counts two, so reward k reads item + k and count + 2k:
            // the normal reward is k 0, the first clear 1, the stars 2.
            addFixedSlot(1, "result_box_reward_1", "result_img_txt_fist_clear_l", true,
                         stepI8(step_at::kRewardItem + 1), stepI16(step_at::kRewardCount + 2));
            save = true;
        } else {
            addFixedSlot(1, "result_box_reward_1", nullptr, false, stepI8(step_at::kRewardItem),
                         stepI16(step_at::kRewardCount));
        }
        if (firstStars) {
            // The achievement is counted and saved at once and does not wait for the box to fade
            // in.
            ++achievements[kFirstStarsCounter];
            hAchievement(kFirstStarsCounter);
            SaveManager::In()->saveAchievementsInfo(1);
            addFixedSlot(2, "result_box_reward_2", "result_img_txt_star_clear_r", true, stepI8(step_at::kRewardItem + 2),
                         stepI16(step_at::kRewardCount + 4));
            save = true;
        }
    }
    int j = 0;
    for (int i = 0; i < m_nChests; ++i) {
        // An empty cell is passed over without using up a j, so the boxes stay side by side.
        if (slot(kGameEquipFirst + i) < 1 || slot(kGameEquipFirst + i) > kChestKinds) continue;
        addChest(i, j++);
        save = true;
    }
    if (save) SaveManager::In()->saveItemInfo(1);
    scheduleOnce([this](float) { showRankingPopup(); }, m_fDelay + kEndAfter, "_post_ranking");
}

// Cuts the sequence short: shows all boxes, pays what is still unpaid and opens the ranking. The
// scheduled ranking is cancelled first, or the popup would come a second time.
void MenuMapResult::resultAnimSkip() {
    unschedule("_post_ranking");
    for (int i = 0; i < kFixedSlots; ++i)
        for (int tag : {m_anBox[i], m_anCaption[i]}) {
            eng::Node* node = tag ? getChildByTag(tag) : nullptr;
            if (!node) continue;
            // Stopping the actions also drops the grant at the end of the fade; the loop over the
            // pairs below pays it instead.
            node->stopAllActions();
            if (node->isVisible()) node->setOpacity(255);
        }
    for (int i = 0, j = 0; i < m_nChests; ++i) {
        if (!m_anBox[kFixedSlots + i]) continue;
        // j moves on only for cells that have a box, as it did in initResultItem, so the names
        // match those given by addChest.
        unschedule(strFormat("__boxOpen%d__", j++));
        removeChildByTag(kTagChestOpen + i);
        if (eng::Node* box = getChildByTag(m_anBox[kFixedSlots + i])) box->setOpacity(255);
    }
    // Pairs without an amount, such as slots never filled, are passed over.
    for (int i = 0; i < kPairs; ++i)
        if (!m_abGranted[i] && m_aPairs[i].kind >= 0 && m_aPairs[i].amount > 0) grant(i);
    SaveManager::In()->saveItemInfo(1);
    showRankingPopup();
}
