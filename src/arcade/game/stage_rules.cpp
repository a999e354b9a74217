/*
 * Applies a stage's own rules once per engine frame: it ends maps that run out of time, starts
 * timed enemy patterns and drops chests. ConfirmFrame drives all of it from GameTimer, mapCnt and
 * the stage record. Events fire on an exact match with GameTimer, and each is then used up, by
 * moving patternCnt on or by clearing the chest's byte. The time limit counts in enemyZakoSkip and
 * reports its end through BattleEnd and StageEnd.
 */
#include "arcade/game/stage_rules.h"

#include <algorithm>
#include <span>

#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/dispatch.h"
#include "arcade/fire/fire.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/item/new_item.h"
#include "arcade/phoneptr.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/sequence_awake.h"

namespace {

// Seconds, by MapVer 2..4 and map number & 7.
constexpr std::uint8_t kMapLimits[3][8] = {
    {6, 5, 1, 8, 2, 3, 4, 1},
    {6, 9, 9, 5, 5, 9, 3, 3},
    {5, 2, 1, 1, 2, 3, 3, 3},
};
// Frames a map runs past its limit while bullets are still flying.
constexpr std::int32_t kLimitGrace = 239;
// The value slot of the stage's stored chest and mission bits.
constexpr int kChestBitsCell = 35;
constexpr int kPatternSpawnKind = 1;

// A bullet is still flying that is not being erased.
bool bulletsLeft() {
    // Clamped because the value bounds an index into the fire slots.
    const int used = std::clamp<int>(FireBlankPtr, 0, kFireSlots);
    for (int i = 0; i < used; ++i) {
        if (FireInUse(i).remove == 0) return true;
    }
    return false;
}

// A skip word other than 3 acts as a frame number: when GameTimer reaches it, the word becomes
// kMapTimed and the count starts. A word of 3 counts from the first frame.
void mapLimit() {
    if (mapCnt < 0 || mapCnt >= kStageMaps) {
        AssertLog(1, "stage_rules.cpp ConfirmFrame", "map entry out of range", mapCnt);
        return;
    }
    if (GameTimer == StageSkip(mapCnt)) {
        StageSkipSet(mapCnt, kMapTimed);
        enemyZakoSkip = 1;
    }
    if (StageSkip(mapCnt) != kMapTimed) return;
    const int seconds = MapTimeLimit(MapVer, StageBank(mapCnt));
    if (seconds < 0) {
        AssertLog(1, "stage_rules.cpp ConfirmFrame", "no time limit for the copy", MapVer);
        return;
    }
    const std::int32_t limit = seconds * 60;
    const std::int32_t old = enemyZakoSkip;
    if (old == INT32_MAX) return;
    enemyZakoSkip = old + 1;
    // A 6 second limit is 360 frames: the map ends at count 360 if no bullet flies, and at count
    // 600 (old = 599 = 360 + 239) in any case.
    if (enemyZakoSkip >= limit && (!bulletsLeft() || old >= limit + kLimitGrace)) {
        ClearEnemy();
        BattleEnd = StageEnd = 1;
    }
}

// Only the entry at patternCnt is looked at, so the list has to be in order of map and frame.
void patterns() {
    const std::span<const StepPattern> list = stepPatterns();
    const std::int64_t n = std::int64_t(list.size());
    const std::int64_t p = patternCnt;
    if (p < 0 || p >= n) return;
    const StepPattern& first = list[std::size_t(p)];
    if (first.order != mapCnt || std::uint16_t(first.frame) != GameTimer) return;
    std::int64_t q = p + 1;
    while (q < n && list[std::size_t(q)].frame == first.frame) ++q;
    // Neighbouring entries with the same frame are alternatives. With entries 4, 5 and 6 on one
    // frame, q is 7, Random(3) picks one, and the cursor moves past all three.
    const StepPattern& chosen = list[std::size_t(p + Random(std::uint32_t(q - p)))];
    patternCnt = std::int32_t(q);
    PatternEnemy(chosen);
}

// The work record holds 16.16 fixed point, the actor whole pixels. The unsigned casts keep the
// shift defined for negatives: -10 becomes 0xFFF60000.
void place(ActvTask* a, std::int16_t x, std::int16_t y) {
    SeqActv* s = SeqActvOf(a);
    SeqWork* w = SeqWorkOf(a, 0);
    w->x = std::int32_t(std::uint32_t(std::uint16_t(x)) << 16);
    w->y = std::int32_t(std::uint32_t(std::uint16_t(y)) << 16);
    s->x = x;
    s->y = y;
}

// High byte first, the opposite of the stage record's words.
void setWord(std::uint8_t* r, int at, std::uint16_t w) {
    r[at] = std::uint8_t(w >> 8);
    r[at + 1] = std::uint8_t(w);
}

}  // namespace

int MapTimeLimit(int mapVer, int map) {
    if (mapVer < 2 || mapVer > 4) return -1;
    // Only the low three bits of the map number count: copy 3 with map 9 reads column 1, 9
    // seconds.
    return kMapLimits[mapVer - 2][map & 7];
}

void ConfirmFrame() {
    if (enemyBossSkip > 0) --enemyBossSkip;
    mapLimit();
    patterns();
    PatternChest();
}

void PatternEnemy(const StepPattern& entry) {
    // Kinds 1 to 3 are reserved by the stage format, kinds above it unused.
    if (entry.kind != 0) return;
    ActvTask* a = SequenceAwake_4_(kPatternSpawnKind, _NativePtr_4_(kPatternScript_4_));
    if (!a) return;
    // v supplies x and h supplies y. A 0 means the default, so an entry cannot ask for coordinate
    // 0.
    place(a, entry.v ? entry.v : kPatternStartX, entry.h ? entry.h : kPatternStartY);
}

void PatternChest() {
    const std::int32_t taken = gameInfo ? getNMS(gameInfo[kChestBitsCell]) : 0;
    for (int i = 0; i < kStepChests; ++i) {
        const std::uint8_t kind = stepData[step_at::kChest + i];
        if (kind == 0 || stepU16(step_at::kChestFrm + 2 * i) != GameTimer) continue;
        if (!(taken & (1 << i))) {
            int x = stepI16(step_at::kChestX + 2 * i);
            int y = stepI16(step_at::kChestY + 2 * i);
            // Position (0, 0) asks for a random entry point: half the time at a side (x 233 or
            // -10, y 200 to 319), otherwise at y 330 with x from 0 to 223.
            if (x == 0 && y == 0) {
                if (Random(2)) {
                    y = 200 + int(Random(120));
                    x = Random(2) == 0 ? 233 : -10;
                } else {
                    x = int(Random(224));
                    y = 330;
                }
            }
            setWord(EquipDt, kItemDtEquipId, kind);
            setWord(EquipDt, kItemDtEquipBit, std::uint16_t(1 << i));
            NewItem(EquipDt, x, y);
        }
        // Cleared for a taken chest too. Without this a chest would drop again if GameTimer stood
        // on the same frame for another call.
        stepData[step_at::kChest + i] = 0;
    }
}
