/*
 * Spawns copy 2's items: power, bomb and medal. The steps run as in NewItem, with the same log,
 * pool and power item count, but an unknown kind becomes a medal instead of being refused. Copy 2
 * also has its own aiming at a chosen player, which playerAngle settles before the slot is filled.
 */
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/item/item_detail.h"
#include "arcade/item/new_item.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"

namespace {

constexpr const char* kWhere = "item_2.c  NewItem_2_()";
// Entries of copy 2's system table: power and bomb (the bomb from the 9th
// frame record on), medal.
constexpr int kPowerPicture = 53;
constexpr int kMedalPicture = 52;
constexpr int kBombFrames = 8;
// Player-aimed items with no player to aim at head for this point.
constexpr int kNoPlayerY = -32;

// Power items head for a line that grows with the power, the others for
// one further up.
int line(int kind, int power) {
    return kind == kItemKindPower ? ItemMovePoint[power < 2 ? 2 : 3] : ItemMovePoint[power < 2 ? 6 : 7];
}

// Accepts null, so callers can pass a target that was never found.
bool inGame(const PlayerRec* p) {
    return p && (p->PlayFlags & kPlayInGame);
}

// The angle of a player-aimed item.
std::uint16_t playerAngle(const std::uint8_t* record, int x, int y) {
    // With exactly this flag and player number 3, the item takes the running actor's angle, cut to
    // 8 bits. Without a running actor, the number 3 is logged below and the fixed point is used.
    if (record[4] == item::kDtAimPlayer && record[5] == 3 && NowActv_2_)
        return std::uint16_t(SeqActvOf(NowActv_2_)->work->angle & 0xFF);
    // 0 asks for LongLifePlayer_2_'s choice; 1 and 2 name a player and fall back to the other one.
    // For n = 2 that is Player[1] first, then Player[0].
    const int n = record[5] & 3;
    const PlayerRec* target = nullptr;
    if (n == 0) {
        target = LongLifePlayer_2_();
    } else if (n == 3) {
        AssertLog(1, kWhere, "Player No Illegal", n);
    } else if (inGame(&Player[n - 1])) {
        target = &Player[n - 1];
    } else if (inGame(&Player[2 - n])) {
        target = &Player[2 - n];
    }
    if (!inGame(target)) return item::AimAngle(x, y, item::kAimX, kNoPlayerY, false);
    // The whole part of the position is its upper 16 bits. The casts keep the sign: 0xFFF00000
    // gives 0xFFF0, which is -16.
    return item::AimAngle(x, y, std::int16_t(std::uint32_t(target->PosX) >> 16),
                          std::int16_t(std::uint32_t(target->PosY) >> 16), false);
}

}  // namespace

ItemWork* NewItem_2_(const std::uint8_t* record, int x, int y, std::int16_t* xptr, std::int16_t* yptr) {
    FrameTrace("NewItem_2_");
    NewItemLogSpawn(2, record, x, y);
    if (enemyBossSkip == item::kBossSkipping || !item::RecordOk(2, record, kWhere)) return nullptr;
    int kind = item::DtKind(record);
    if (kind < kItemKindPower || kind > kItemKindMedal) {
        AssertLog(1, kWhere, "Item kind is Unknown", kind);
        kind = kItemKindMedal;
    }
    const std::uint8_t* picture =
        item::Entry(2, SysGraph_2_, kind == kItemKindMedal ? kMedalPicture : kPowerPicture, kWhere);
    // The bomb shares the power entry, so its picture is found by stepping 8 frame records on; the
    // result needs its own bounds check because Entry vouched only for the start.
    if (picture && kind == kItemKindBomb) {
        picture += kBombFrames * item::kFrameRecord;
        if (!DataImageHolds(2, picture, item::kFrameRecord)) {
            AssertLog(1, kWhere, "item picture outside the data image", kind);
            picture = nullptr;
        }
    }
    if (!picture) return nullptr;
    const std::int32_t speed = item::DtSpeed(record);
    const std::uint16_t index = ItemAwake(kind != kItemKindMedal);
    if (index == kItemNone) return nullptr;

    // The fixed-angle flag wins over player aiming; RecordAngle handles all the other cases.
    const std::uint16_t angle = !(record[4] & item::kDtFixedAngle) && (record[4] & item::kDtAimPlayer)
                                    ? playerAngle(record, x, y)
                                    : item::RecordAngle(record, x, y, line, false);
    ItemWork& it = ItemBuf[index];
    item::Start(it, 2, x, y, angle, speed);
    // An exchanged item leaves here, before its kind is set or counted as a power item.
    if (ItemWork* r = nullptr; item::Exchanged(kind, index, 2, x, y, xptr, yptr, r)) return r;

    it.Kind = std::uint16_t(kind);
    it.Picture = picture;
    it.FramesHeld = item::FramesHeld(2, picture);
    if (kind == kItemKindPower) ++PowerItemNum;
    // Medals of speed 0 are bound to the actor behind xptr and yptr; if StartMedal fails, the
    // caller gets null although a slot was taken.
    if (kind == kItemKindMedal && !item::StartMedal(it, 2, speed == 0, xptr, yptr, kWhere, "Illegal Kinkai"))
        return nullptr;
    return &it;
}
