/*
 * Turns a picked-up item into its reward: power, bombs, equipment, mission counters, sounds and
 * points. ItemPickUp chooses one handler by the item's kind and copy; the handler changes player
 * or game state at once but only notes points in a Score. Afterwards score() shows and credits
 * those points, and the item is marked Taken whatever the handler did. Player and equipment values
 * sit behind slots, read with fastNMS and written with setNMS, while the starVal counters are
 * changed in place.
 */
#include <algorithm>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_info.h"
#include "arcade/host.h"
#include "arcade/item/item_detail.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

namespace {

// gameInfo words of the equipment: the count so far, the slot of the bits,
// the first of the slots of the ids.
constexpr int kGameEquipCount = 34;
constexpr int kGameEquipBits = 35;
constexpr int kGameEquipIds = 26;
constexpr int kEquipMax = 8;
// Mission counters.
constexpr int kStarMedals = 9;
constexpr int kStarBigGold = 11;
constexpr int kStarBonus_4_ = 13;
constexpr int kStarDrops_4_ = 15;
constexpr int kStarChainTotal = 19;
constexpr int kStarChainBest = 18;
// A chain of 4 or more shows its end this long.
constexpr int kChainEndShow = 4;
constexpr std::int16_t kChainEndTime = 90;
constexpr int kBombsMax = 8;

constexpr int kSoundItem = 363;
constexpr int kSoundPower = 367;
constexpr int kSoundPower_2_ = 71;
constexpr int kSoundChainEnd = 384;
constexpr int kSoundChainEnd_4_ = 545;
constexpr int kSoundBonus_4_ = 735;

// Indexed by the medal's animation frame & 7, so the worth depends on the moment of the pick-up:
// frame 3 is the peak, 2000 here and 8000 for big gold.
constexpr std::int32_t kMedalScore[8] = {200, 500, 1000, 2000, 1000, 500, 200, 200};
constexpr std::int32_t kBigGoldScore_4_[8] = {1000, 2000, 4000, 8000, 4000, 2000, 1000, 1000};
// By min(chain, 3): the chain bonus and its sound.
constexpr std::int32_t kChainScore[4] = {0, 200, 200, 200};
constexpr int kChainSound[4] = {410, 412, 414, 418};
constexpr std::int32_t ChainScoreTbl_4_[4] = {0, 500, 1000, 2000};
constexpr int ChainEffectTbl_4_[4] = {788, 789, 790, 791};
// The chain display time by chain; the longest from a chain of 2 on.
constexpr std::int16_t kChainDispTime[3] = {0, 60, 120};
// Copy 4's sounds by ship 1..6.
constexpr int MAXPowerEffectNo_4_[6] = {474, 466, 483, 492, 505, 517};
constexpr int PowerUpEffectNo_4_[6] = {473, 464, 482, 491, 502, 515};

// Points a handler leaves for score(): k for the item itself, j for the medal chain's bonus. A
// field left at 0 shows and credits nothing.
struct Score {
    std::int32_t k = 0;
    std::int32_t j = 0;
};

std::int32_t power(const PlayerRec* p) {
    return fastNMS(p->PowerSlot);
}

void shipSound(const int (&table)[6], const PlayerRec* p) {
    // Ships are numbered from 1, the tables from 0: ship 3 plays table[2]. A ship outside 1..6
    // stays silent instead of reading past the table.
    if (p->Ship >= 1 && p->Ship <= 6) Effect(table[p->Ship - 1]);
}

void equipment(const ItemWork& it, int x, int y) {
    // The ids fill gameInfo words 26 to 33 and the count sits right behind them in word 34, so a
    // ninth piece would use the count as a slot. A full set gives no sound or effect.
    if (!gameInfo || gameInfo[kGameEquipCount] >= kEquipMax) return;
    // This word holds the number of a slot, not the bits themselves, hence the fastNMS below
    // before the new bit is merged in.
    const std::int32_t bits = gameInfo[kGameEquipBits];
    setNMS(bits, fastNMS(bits) | it.EquipBit);
    // The count is the index of the next free id, so it must be raised after this line: with 2
    // pieces held, the id goes to the slot named by gameInfo[28].
    setNMS(gameInfo[kGameEquipIds + gameInfo[kGameEquipCount]], it.EquipId);
    ++gameInfo[kGameEquipCount];
    Effect(kSoundItem);
    AddImageEffect(0, x, y + 5);
}

void bomb(PlayerRec* p, Score& s) {
    const std::int32_t n = fastNMS(p->BombsSlot);
    if (n > kBombsMax)
        s.k = 10000;
    else
        setNMS(p->BombsSlot, n + 1);
    Effect(kSoundItem);
}

// Each copy has its own ceiling: a player already above power 2 (copies 3 and 4) or above 3 (copy
// 2) keeps the level and gets 4000 points instead.
void powerUp(PlayerRec* p, int x, int y, Score& s) {
    const std::int32_t n = power(p);
    switch (p->Copy) {
    case 4:
        if (n > 2) {
            s.k = 4000;
            shipSound(MAXPowerEffectNo_4_, p);
        } else {
            setNMS(p->PowerSlot, n + 1);
            NewPower_4_(0, std::int16_t(x), std::int16_t(y));
            shipSound(PowerUpEffectNo_4_, p);
        }
        {
            // Read again because the level may just have risen. The sub power follows it even when
            // the main power was full: 0 up to level 1, then the skill's base plus level - 1, so
            // level 3 gives base + 2.
            const std::int32_t now = power(p);
            setNMS(p->SubPowerSlot, now <= 1 ? 0 : skillValue[kSkillSubPower] + now - 1);
        }
        break;
    case 3:
        Effect(kSoundPower);
        if (n > 2) {
            s.k = 4000;
        } else {
            p->PowerMark = 4;
            setNMS(p->PowerSlot, n + 1);
            NewPower(0, std::int16_t(x), std::int16_t(y));
        }
        break;
    case 2:
        if (n > 3) {
            s.k = 4000;
        } else {
            p->PowerMark = 4;
            setNMS(p->PowerSlot, n + 1);
            NewPower_2_(0, std::int16_t(x), std::int16_t(y));
        }
        Effect(kSoundPower_2_);
        // Copy 2 raises the sub power on its own count, up to 4, even when the main power was full
        // and paid points.
        if (const std::int32_t sub = fastNMS(p->SubPowerSlot); sub <= 3) setNMS(p->SubPowerSlot, sub + 1);
        break;
    default:
        break;
    }
}

// A medal at its top value carries the chain on; at any other value it ends it.
void medal(const ItemWork& it, PlayerRec* p, Score& s) {
    const bool copy4 = it.Copy == 4;
    // Copy 4's big gold arrives here with the plain medal kind, so the animation number is what
    // tells it apart.
    const bool bigGold = copy4 && (it.AnmNo == kItemAnmBigGold || it.AnmNo == kItemAnmBigGoldBound);
    s.k = (bigGold ? kBigGoldScore_4_ : kMedalScore)[it.Frame & 7];
    if (bigGold) ++starVal[kStarBigGold];
    ++starVal[kStarMedals];
    std::int32_t& chain = starVal[kStarChain];
    if (it.Frame == 3) {
        // The bonus goes by the chain before this medal. The first one (n = 0) scores no bonus and
        // shows no chain; the second (n = 1) makes the chain 2, pays 200, or 500 in copy 4, and
        // sets a display time of 60.
        const std::int32_t n = chain;
        chain = n + 1;
        // Only medals that continue a chain are totalled, so a chain of 5 adds 4.
        if (n >= 1) ++starVal[kStarChainTotal];
        if (n >= starVal[kStarChainBest]) starVal[kStarChainBest] = n + 1;
        // Longer chains keep using the last table entry: n = 6 gives m = 3, which in copy 4 pays
        // 2000.
        const int m = std::clamp(n, 0, 3);
        s.j = copy4 ? ChainScoreTbl_4_[m] : kChainScore[m];
        Effect(copy4 ? ChainEffectTbl_4_[m] : kChainSound[m]);
        p->ChainDispTime = kChainDispTime[std::min(m, 2)];
        return;
    }
    // The length must be saved for the display before the chain is zeroed below. Shorter chains
    // end with the sound alone.
    if (chain >= kChainEndShow) {
        p->ChainEndDisp = kChainEndTime;
        p->ChainEndCount = std::int16_t(chain);
    }
    chain = 0;
    Effect(copy4 ? kSoundChainEnd_4_ : kSoundChainEnd);
}

void bonus_4_(const ItemWork& it, PlayerRec* p, Score& s) {
    switch (it.Kind) {
    case kItemKindGold: s.k = 200; break;
    case kItemKindJewel: s.k = 1000; break;
    // Reached for the kinds left in the caller's range, gold and jewel aside; they pay as much as
    // a power item at full power and share its ship sound.
    default:
        s.k = 4000;
        shipSound(MAXPowerEffectNo_4_, p);
        break;
    }
    ++starVal[kStarBonus_4_];
    Effect(kSoundBonus_4_);
}

void show(int copy, std::int32_t value, int x, int y) {
    const auto sx = std::int16_t(x), sy = std::int16_t(y);
    switch (copy) {
    case 2: NewBonusPoint_2_(value, sx, sy); break;
    case 4: NewBonusPoint_4_(value, sx, sy); break;
    default: NewBonusPoint(value, sx, sy); break;
    }
}

void score(const ItemWork& it, PlayerRec* p, const Score& s, int x, int y) {
    if (s.k > 0) {
        // Keeps the number within 8..216 across; y is passed on as it is.
        show(it.Copy, s.k, std::clamp(x, 8, 216), y);
        chgNMS(p->ScoreSlot, s.k);
    }
    if (s.j > 0) {
        // The message and its bonus stand 12 to either side of cx, so the limits are tighter. At x
        // = 230, cx is 204: the message goes to 192 and the value to 216, the same right limit as
        // above.
        const int cx = std::clamp(x, 26, 204);
        if (it.Copy == 4)
            NewChainMsg_4_(std::int16_t(cx - 12), std::int16_t(y + 10));
        else
            NewChainMsg(std::int16_t(cx - 12), std::int16_t(y + 10));
        show(it.Copy, s.j, cx + 12, y + 10);
        chgNMS(p->ScoreSlot, s.j);
    }
}

}  // namespace

void ItemPickUp(ItemWork* it) {
    FrameTrace("ItemPickUp");
    if (!it) return;
    PlayerRec* p = Player1;
    const int x = item::IntX(*it), y = item::IntY(*it);
    Score s;
    const int kind = it->Kind;
    if (kind == kItemKindEquip) {
        equipment(*it, x, y);
    } else if (kind == kItemKindBomb) {
        bomb(p, s);
    } else if (kind == kItemKindPower) {
        // Only powerUp and equipment need the position, for their own effects; the other handlers
        // leave drawing to score().
        powerUp(p, x, y, s);
    } else if (kind == kItemKindMedal || (kind == kItemKindGold && it->Copy != 4)) {
        medal(*it, p, s);
    } else if (it->Copy == 4 && kind >= kItemKindGold && kind <= kItemKindLargeJewel) {
        // Copy 4's gold lands here because the medal test above leaves it out; in the other copies
        // gold is valued and chained like a medal.
        bonus_4_(*it, p, s);
    } else if (it->Copy == 4 && kind >= kItemKindCandy && kind < kItemKindBigGold) {
        s.k = 200;
        ++starVal[kStarDrops_4_];
        Effect(kSoundBonus_4_);
    }
    score(*it, p, s, x, y);
    // Set for each item that gets here, including equipment refused by a full set and kinds
    // without a handler.
    it->Taken = 1;
}
