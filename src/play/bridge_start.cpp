// Stage start: the players built from the stage record, the operator and
// plane in use and the pre-stage items.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/bombs.h"
#include "app/rules/endless.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "app/rules/stage_score.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/manager.h"
#include "arcade/player/player.h"
#include "play/bridge.h"
#include "play/partner.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "save/step_file.h"
#include "ui/menu_layer.h"

namespace {

using namespace step_at;

// Skill slots the stage start reads.
constexpr int kSkillHp = 0;
constexpr int kSkillFireRate = 4;
constexpr int kSkillStartCharge = 8;
constexpr int kSkillSubPowerBonus = 9;
constexpr int kSkillFreeBombs = 11;
constexpr int kSkillPartnerHp = 13;
constexpr int kSkillPartnerPower = 14;
constexpr int kSkillPartnerFireRate = 15;
constexpr int kSkillPower = 16;

constexpr int kAchievementRented = 12;  // plays with a rented partner
constexpr int kStepKeepPlane = 40;      // stage record byte: player 1's plane is the stage's own
constexpr int kPartUseListed = 2, kPartUseRented = 1;
constexpr int kAiKindItemLine[] = {4, 6};
constexpr std::int32_t kItemLineY = 12;
constexpr int kOperatorAltSkill = 4000;

// Upgrade bits of the play, one per pre-stage item 12..16.
constexpr int kUpgradeHp = 12;
constexpr int kUpgradeFullCharge = 14;
constexpr int kFirstUpgradeItem = 12, kLastUpgradeItem = 16;

// Hit points by hpplus.
constexpr std::int32_t kPartnerHp[] = {1, kHpEndless, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000};
constexpr std::int32_t kHeroHpPercent[] = {50, 100, 120, 150, 200, 300};  // hpplus 2..7 of the base
constexpr int kHeroHpRows = 8;
constexpr std::int32_t kBaseHp[3][6] = {
    {9000, 12000, 11000, 10000, 11000, 8000},
    {10000, 9000, 11000, 8000, 10000, 10000},
    {11000, 10000, 9000, 10000, 8000, 11000},
};

constexpr int kShotEscort = 0x10;
constexpr int kShotMainAndSub = 0x03;

constexpr int kSpecialMax = 40, kSpecialMin = -3;

// Plane codes: 10 x (copy - 2) + ship - 1; the rest of each ten a random
// ship of that copy; 30..39 a random copy; 40 and more as player 1.
constexpr int kCodeRandomCopy = 30;
constexpr int kCodeAsLeader = 40;

// Where player i's fields lie: the hero block for 0, the partner lists else.
struct Fields {
    // Partner byte fields lie in runs of three, one run per field, so player 2's attack is at
    // kPart + 4. Speed and power are 16-bit values and step by two.
    int i;
    int plane() const { return i == 0 ? kHero : kPart + (i - 1); }
    int attack() const { return i == 0 ? kHero + 1 : kPart + 3 + (i - 1); }
    int bomb() const { return i == 0 ? kHero + 3 : kPart + 9 + (i - 1); }
    int special() const { return i == 0 ? kHero + 4 : kPart + 12 + (i - 1); }
    int speed() const { return i == 0 ? kHeroSpeed : kPartSpeed + 2 * (i - 1); }
    int power() const { return i == 0 ? kHeroPower : kPartPower + 2 * (i - 1); }
    int hpplus() const { return i == 0 ? kHeroHp : kPartHp + (i - 1); }
    int shot() const { return i == 0 ? kHeroShot : kPartShot + (i - 1); }
};

// Adds pct percent: 12000 with 30 gives 15600. Endless passes unchanged, and the cap one below it
// keeps a large bonus from turning finite hit points into endless ones.
std::int32_t percent(std::int32_t v, std::int32_t pct) {
    if (v == kHpEndless) return v;
    const std::int64_t r = std::int64_t(v) + std::int64_t(v) * pct / 100;
    return std::int32_t(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(), kHpEndless - 1));
}

int copyOf(int code) { return code / 10 + 2; }

bool randomShip(int code) { return code >= 0 && code < kCodeRandomCopy && code % 10 >= 6; }

// 10 x (copy - 2) + Random(6) for a random ship, the code for a fixed one.
int resolveShip(int code) {
    if (!randomShip(code)) return code;
    return (code / 10) * 10 + int(Random(6));
}

int randomCode() {
    // Two statements fix the order of the draws, ship before copy. Within one expression the
    // compiler could choose either order, and the same seed could then give another plane.
    const int ship = int(Random(6));
    return ship + 10 * int(Random(3));
}

// Adds one skill row to its slot. A row or kind out of range is ignored, so a negative row on a
// card adds nothing.
void addSkill(int row) {
    if (row < 0 || row >= kSkillAttackRows) return;
    const SkillData& s = skillAttack[std::size_t(row)];
    if (s.kind < 0 || s.kind >= kSkillValues) return;
    skillValue[s.kind] = std::int16_t(skillValue[s.kind] + s.value);
}

void operatorSkills() {
    if (MenuLayer::editorMode) {
        if (stepInfo && stepInfo[step_info::kSkillUsed] != 0) {
            // The editor's values replace the slots instead of adding to them, and the operator's
            // card is then not read.
            for (int k = 0; k < kSkillValues && k < step_info::kSkillCount; ++k) skillValue[k] = std::int16_t(stepInfo[step_info::kSkills + k]);
            return;
        }
    }
    const int i = fOperatorFindForUse(kUseCockpit);
    auto& list = SaveManager::In()->operatorList;
    if (i < 0 || std::size_t(i) >= list.size()) return;
    const OperatorInfo& card = *list[std::size_t(i)];
    addSkill(card.id >= kOperatorAltSkill ? card.askill[0] : card.askill[1]);
    addSkill(card.askill[2]);
    addSkill(card.askill[3]);
}

void planeSkills() {
    const int i = fPlaneFindForUse(kUseCockpit);
    auto& list = SaveManager::In()->planeList;
    if (i < 0 || std::size_t(i) >= list.size()) return;
    const PlaneInfo& plane = *list[std::size_t(i)];
    const int v = plane.level;
    const auto add = [](int slot, int n) { skillValue[slot] = std::int16_t(skillValue[slot] + n); };
    // Hit points take the highest tier reached, while the other bonuses add up with the level.
    // Level 7 gives 30 here, then partner hit points 20, one in slot 10, partner fire rate 2 and
    // power 1.
    add(kSkillHp, v >= 9 ? 50 : v >= 6 ? 30 : v >= 4 ? 20 : v >= 1 ? 10 : 0);
    if (v >= 2) add(kSkillPartnerHp, 20);
    if (v >= 3) add(10, 1);
    if (v >= 5) add(kSkillPartnerFireRate, 2);
    if (v >= 7) add(kSkillPower, 1);
    if (v >= 8) add(kSkillPartnerPower, 20);
    if (v >= 10) add(kSkillFreeBombs, 1);
    // Writes the plane in use into the stage record, where GameStart reads player 0's code
    // afterwards; a nonzero keep byte leaves the stage's own plane.
    if (stepData[kStepKeepPlane] == 0) setStep8(kHero, plane.id);
}

int stageNumber() { return stepU16(kStage); }

// The stage's result word, or null when the stage was never reached or has no word.
const std::int32_t* resultWord(int stage) {
    if (!scoreInfo || stage < 1 || scoreInfo[kScoreLimStage] < stage - 1) return nullptr;
    const int at = kScoreWordBase + stage - 1;
    return at < scoreInfoCells() ? &scoreInfo[at] : nullptr;
}

void setSlot(int cell, std::int32_t v) {
    if (gameInfo) setNMS(gameInfo[cell], v);
}

// Code 12 with hpplus 4 gives 11000 x 120 / 100 = 13200. hpplus must not exceed 7, which setHp
// ensures by clamping; a code without a table entry gives 0.
std::int32_t heroHp(int hpplus, int code) {
    if (hpplus <= 0) return 1;
    if (hpplus == 1) return kHpEndless;
    const std::int32_t base = (code >= 0 && code < kCodeRandomCopy && code % 10 < 6) ? kBaseHp[code / 10][code % 10] : 0;
    return base * kHeroHpPercent[hpplus - 2] / 100;
}

void setHp(PlayerRec* p, int i, int code) {
    const int hp = stepI8(Fields{i}.hpplus());
    if (i == 0) {
        const std::int32_t v = heroHp(std::clamp(hp, 0, kHeroHpRows - 1), code);
        p->HpBase = p->Hp = p->HpMax = v;
        p->Hp = p->HpMax = percent(v, skillValue[kSkillHp]);
    } else {
        const int row = std::clamp(hp, 0, int(std::size(kPartnerHp)) - 1);
        p->Hp = p->HpMax = percent(kPartnerHp[row], skillValue[kSkillPartnerHp]);
        p->IsPartner = 1;
    }
    // The item's bonus is taken on top of the skill's: 13200 with a skill of 20 is 15840, and 30
    // percent more makes 20592.
    if (fOpusReal(kUpgradeHp) && p->Hp != kHpEndless) p->Hp = p->HpMax = percent(p->HpMax, i == 0 ? 30 : 15);
}

void setShots(PlayerRec* p, int i, int code) {
    const Fields f{i};
    std::int32_t shot = stepI8(f.shot());
    if (shot & kShotEscort) p->Escort = 1;
    const std::int32_t s = stepI16(f.speed());
    std::int32_t period;
    // Speed is the divisor below, so zero is handled apart and means no automatic fire: the
    // longest period, with the main and sub shot bits cleared.
    if (s == 0) {
        period = kNoAutoFire;
        shot &= ~kShotMainAndSub;
    } else {
        const int k = skillValue[i == 0 ? kSkillFireRate : kSkillPartnerFireRate];
        // Higher speed and higher skill both shorten the period: speed 100 with skill 2 gives 20.
        // Codes 10 to 19 get half of that, forced odd, here 11.
        period = (22 - k) * 100 / s;
        if (code >= 10 && code < 20) period = (period / 2) | 1;
    }
    gameInfo[kGameShots + i] = shot;
    gameInfo[kGameAutoFire + i] = period;
}

// The builder of the resolved code's copy.
void build(int i, int code) {
    const int ship = code % 10 + 1;
    switch (copyOf(code)) {
        case 2: PlayerStartSet_2_(i, ship); break;
        case 3: PlayerStartSet(i, ship); break;
        default: PlayerStartSet_4_(i, ship); break;
    }
}

// Builds player i from its plane code; the code as written back.
int buildPlayer(int i, int raw) {
    PlayerRec* p = &Player[i];
    p->EntryOrder = std::int16_t(playerCount++);
    int code = raw;
    const PlayerRec& leader = Player[0];
    const bool leaderShip = leader.Copy >= 2 && leader.Copy <= 4 && leader.Ship >= 1 && leader.Ship <= 6;
    // Without a valid leader, and for player 0 itself, a code of 40 or more falls through to the
    // random draw. A leader of copy 3, ship 5 gives code 14.
    if (code >= kCodeAsLeader && i > 0 && leaderShip) {
        code = 10 * (leader.Copy - 2) + leader.Ship - 1;
    } else if (code >= kCodeRandomCopy) {
        code = randomCode();
    }
    const int resolved = resolveShip(code);
    build(i, resolved);
    // A random-ship code such as 17 is written back unresolved, so the record still asks for a
    // draw; a random copy is written as the plane it became. Either way the tens digit matches the
    // built copy, which is what PlayerPower goes by.
    const int kept = randomShip(code) ? code : resolved;
    setStep8(Fields{i}.plane(), kept);
    setHp(p, i, resolved);
    setShots(p, i, resolved);
    std::int32_t power = stepI16(Fields{i}.power());
    if (i > 0) power = std::int32_t(std::int64_t(power) + std::int64_t(power) * skillValue[kSkillPartnerPower] / 100);
    gameInfo[kGamePower + i] = power;
    PlayerGage(i);
    PlayerPower(i, kept);
    // Has to follow PlayerGage, which sets ChargeValue from the special byte and would overwrite
    // the full gauge.
    if (i == 0 && fOpusReal(kUpgradeFullCharge)) p->ChargeValue = std::int32_t(std::uint32_t(p->ChargeStep3) << 16);
    return kept;
}

// Players the stage asks for; the rented partner is taken here.
int playersWanted() {
    if (endlessMode) return 1;
    const int use = stepI8(kPartUse);
    if (use == kPartUseListed) {
        // The record holds three partner entries: a larger count would read
        // other fields as plane codes.
        const int count = std::clamp<int>(stepI8(kPartCnt), 0, kStepPartners);
        int n = 1;
        for (int k = 0; k < count; ++k) n += stepI8(kPart + k) >= 0;
        if (n > 1) Players = 1;
        return n;
    }
    if (use == kPartUseRented) {
        const int stage = stageNumber();
        // The stored value is the partner's plane code plus one, so 0 means none: 15 gives code
        // 14. Clearing and saving it below spends the rental, so it serves a single start.
        const int rented = hReadyGetValue(stage);
        if (rented <= 0) return 1;
        setStep8(kPart, rented - 1);
        hReadySetValue(stage, 0);
        SaveManager::In()->saveItemInfo(1);
        ++achievements[kAchievementRented];
        SaveManager::In()->saveAchievementsInfo(1);
        return 2;
    }
    return 1;
}

}  // namespace

void GameStart() {
    FrameTrace("GameStart");
    multiMode = 0;
    if (!gameInfo) return;
    // 1. The play's cells.
    gameInfo[kGameStarted] = 1;
    gameInfo[kGameBoss] = 0;
    gameInfo[kGameItemBomb] = endlessMode ? 0 : fItemCheck(kItemBomb);
    gameInfo[kGameBought] = gameInfo[kGameContinues] = gameInfo[kGameEquipCount] = 0;
    for (int c = kGameEquipFirst; c <= kGameEquipLast; ++c) setSlot(c, 0);
    // 2. The chest and mission bits kept from an earlier play of the stage.
    const std::int32_t* word = resultWord(stageNumber());
    // Bits 24 to 27 of the result word, just below the stars; without a word the play starts with
    // none.
    setSlot(kGameChestBits, word ? (std::uint32_t(*word) >> 24) & 0x0F : 0);
    // 3. Stage and round.
    NowStage = stepI8(kMapRound);
    difficultyStage = NowStage;
    Round = std::int8_t(NowStage / (MapVer == 4 ? 7 : 8));
    // 4. The upgrades of the pre-stage items 12..16, spent now.
    std::int32_t opus = 0;
    if (!endlessMode) {
        // An upgrade counts only when the item is both present and successfully taken. Items 12
        // and 14 together give the bits 0x5000.
        for (int kind = kFirstUpgradeItem; kind <= kLastUpgradeItem; ++kind) {
            if (fItemCheck(kind) && fItemSub(kind)) opus |= std::int32_t(1) << kind;
        }
    }
    setNMS(itemOpus, opus);
    SaveManager::In()->saveItemInfo(1);
    // 5. Skills of the operator and plane in use.
    std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
    // Both calls add to the slots, so the clearing above keeps an earlier play's bonuses out. The
    // operator goes first because the editor's values overwrite the slots and would erase the
    // plane's share.
    operatorSkills();
    planeSkills();
    // 6.
    gameInfo[kGameFreeBomb] = skillValue[kSkillFreeBombs];
    for (PlayerRec& p : Player) p.PlayFlags = 0;
    Players = 0;
    playerCount = 0;
    // setHp sets this flag for each partner it builds but never clears it, so partners of the last
    // play would keep it.
    for (int i = 1; i < kPlayers; ++i) Player[i].IsPartner = 0;
    // 7..12.
    const int n = playersWanted();
    gameInfo[kGameSpecX] = stepI16(kHeroSpecX);
    for (int i = 0; i < n && i < kPlayers; ++i) {
        const int code = stepI8(Fields{i}.plane());
        if (code < 0) break;
        buildPlayer(i, code);
    }
    for (int i = 1; i < kPlayers; ++i) InitPartInfo(i);
    // 13.
    const int kind = stepI8(kAi);
    gameInfo[kGameItemLine] = (kind == kAiKindItemLine[0] || kind == kAiKindItemLine[1]) ? kItemLineY : 0;
    // Summed after the loop, since PlayerPower has filled the bomb slots by then.
    MenuLayer::editorBomb = gameInfo[kGameItemBomb] + getNMS(Player1->BombsSlot) + gameInfo[kGameFreeBomb];
}

void PlayerGage(int i) {
    if (i < 0 || i >= kPlayers) return;
    PlayerRec* p = &Player[i];
    int b = stepI8(Fields{i}.special());
    if (b > kSpecialMax || b < kSpecialMin) {
        AssertLog(1, "bridge  PlayerGage()", "special out of range", b);
        b = std::clamp(b, kSpecialMin, kSpecialMax);
    }
    // Special 0, -1, -2 and -3 store 1, 2, 3 and 4; positive values store 0.
    if (gameInfo) gameInfo[kGameKeepGauge + i] = b < 1 ? 1 - b : 0;
    const std::int32_t t1 = p->ChargeStep1, t2 = p->ChargeStep2, t3 = p->ChargeStep3;
    std::int32_t gauge = 0;
    if (b >= 1) {
        const std::int32_t base[4] = {0, t1, t2, t3};
        const std::int32_t step[4] = {t1, t2 - t1, t3 - t2, 0};
        const int band = (b - 1) / 10;
        // Each ten values cross one charge step in tenths. With steps at 100 and 300, special 16
        // falls in band 1 and gives 100 + 5 x 200 / 10 = 200. From 31 on the gauge stays at the
        // third step.
        gauge = base[band] + ((b - 1) % 10) * step[band] / 10;
    } else if (b < 0) {
        const std::int32_t steps[3] = {t1, t2, t3};
        gauge = steps[-b - 1];
    }
    // The starting-charge skill is the operator's promise whatever the
    // plane's special: it lifts an empty or a fixed-step start as well.
    if (i == 0 && skillValue[kSkillStartCharge] > 0)
        gauge = std::max(gauge, t2 + (t3 - t2) * skillValue[kSkillStartCharge] / 100);
    // The gauge lies in the upper 16 bits; the cast keeps the shift off a signed value.
    p->ChargeValue = std::int32_t(std::uint32_t(gauge) << 16);
}

void PlayerPower(int i, int code) {
    if (i < 0 || i >= kPlayers) return;
    PlayerRec* p = &Player[i];
    std::int32_t a = stepI8(Fields{i}.attack());
    if (i == 0) a += skillValue[kSkillPower];
    std::int32_t power = a;
    // Codes 0 to 9 stop at power 4 and codes 10 to 29 at 3; a code outside them keeps its power
    // uncapped and leaves the sub power slot alone.
    if (code >= 0 && code < 10) power = std::min(a, 4);
    else if (code >= 10 && code < kCodeRandomCopy) power = std::min(a, 3);
    setNMS(p->PowerSlot, power);
    setNMS(p->BombsSlot, stepI8(Fields{i}.bomb()));
    if (code < 0 || code >= kCodeRandomCopy) return;
    switch (copyOf(code)) {
        case 2: setNMS(p->SubPowerSlot, power); break;
        case 3: setNMS(p->SubPowerSlot, 0); break;
        // Power 3 with a bonus of 1 gives sub power 3; below power 2 there is none, whatever the
        // bonus.
        default: setNMS(p->SubPowerSlot, power < 2 ? 0 : power + skillValue[kSkillSubPowerBonus] - 1); break;
    }
}

void MultiStage() {
    if (multiVersion == 1 || multiVersion == 3) {
        Seed(std::uint32_t(multiSeed1));
    } else if (multiVersion == 2) {
        Seed(std::uint32_t(multiSeed2));
    }
    if (multiVersion >= 1 && multiVersion <= 3) {
        // Has to be the first draw after Seed: another Random call between them could give a
        // different stage for the same room seed. A draw of 3 sets the difficulty stage to 11 and
        // NowStage to 3.
        multiStage = std::int32_t(Random(7));
        difficultyMode = 1;
        difficultyStart = difficultyStage = multiStage + 8;
    }
    NowStage = std::int8_t(multiStage & 7);
}

void MultiStart() {
    FrameTrace("MultiStart");
    patternCnt = mapCnt = 0;
    if (gameInfo) {
        gameInfo[kGameBoss] = 0;
        gameInfo[kGameItemBomb] = fItemCheck(kItemBomb);
        gameInfo[kGameBought] = gameInfo[kGameContinues] = 0;
    }
    for (int i = 1; i < kPlayers; ++i) Player[i].PlayFlags = 0;
    for (const MultiHeroRec& seat : multiHero) {
        if (seat.order < 0) continue;
        // The seats come from the peers: one naming no player record or no ship is left out.
        if (seat.playerIndex < 0 || seat.playerIndex >= kPlayers || seat.plane < 0 || seat.plane > 5) {
            // The reported number packs both values: player 2 with plane 7 shows as 207.
            AssertLog(1, "bridge  MultiStart()", "seat out of range", seat.playerIndex * 100 + seat.plane);
            continue;
        }
        PlayerStartSet_2_(seat.playerIndex, seat.plane + 1);
    }
    InitPartInfo(0);
    MultiStage();
}
