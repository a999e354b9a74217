/*
 * Moves each item by one frame and tells the manager whether to keep it. Move picks the motion
 * from the item's kind and copy: bouncing, straight or accelerated flight, following an actor, or
 * copy 4's drops and pop-ups. The gold, medal, drop and pop-up steps apply the magnet after their
 * own motion and count an item that leaves the field in starVal; bouncing items do neither.
 */
#include <algorithm>

#include "app/core/random.h"
#include "app/rules/bombs.h"
#include "arcade/actv.h"
#include "arcade/bigendian.h"
#include "arcade/item/item_detail.h"
#include "arcade/item/item_magnet.h"
#include "arcade/math.h"
#include "arcade/star_val.h"

namespace {

// Items freeze above this pause level.
constexpr std::uint16_t kMovingPause = 19;
// Mission counters of lost items.
constexpr int kStarLostItems = 10;
// Raised in addition to kStarLostItems, not in its place.
constexpr int kStarLostBigGold = 12;
constexpr int kStarLostPopUps = 14;
constexpr int kStarLostDrops = 16;
// A pop-up slows by this much a frame until it turns to fall.
constexpr std::int32_t kPopUpBrake = 0x7000;
constexpr std::int32_t kPopUpFall = 2048;

// The magnet's own test of its switch costs a value-store read: made once a frame.
void pull(ItemWork& it, const item::FrameState& f) {
    if (f.magnet) fItemMagnet(&it);
}

void step(ItemWork& it) {
    it.PosX = std::int32_t(std::uint32_t(it.PosX) + std::uint32_t(it.VX));
    it.PosY = std::int32_t(std::uint32_t(it.PosY) + std::uint32_t(it.VY));
}

// Overwrites VX and VY from Angle and Speed, so drops and pop-ups are steered through those two
// alone.
void velocity(ItemWork& it) {
    it.VX = DMul_4_(Sin_4_(it.Angle), it.Speed);
    it.VY = DMul_4_(Cos_4_(it.Angle), it.Speed);
}

bool outside(const ItemWork& it) {
    const int x = item::IntX(it);
    return item::IntY(it) < -16 || x < -16 || x > 240;
}

// Power items, bombs and equipment bounce between their target line and
// y 275 a few times, then fly off.
bool bounce(ItemWork& it, const item::FrameState& f) {
    // Each turn adds to Bounce, a corner adding two. Equipment flies off after 4 turns and the
    // others after 10; until then the item is always kept.
    const int line = it.Kind == kItemKindPower ? f.powerLine : f.otherLine;
    step(it);
    const int x = item::IntX(it), y = item::IntY(it);
    if (it.Bounce <= (it.Kind == kItemKindEquip ? 3 : 9)) {
        // The sign test stops an item still past the edge from turning back again on the next
        // frame.
        if ((it.VX > 0 && x >= 210) || (it.VX < 0 && x < 14)) {
            it.VX = -it.VX;
            ++it.Bounce;
        }
        if ((it.VY < 0 && y < line) || (it.VY > 0 && y >= 275)) {
            it.VY = -it.VY;
            ++it.Bounce;
        }
        return true;
    }
    return x < 241 && x >= -16 && y < 337 && y >= -16;
}

// A bound medal follows its actor; false once the actor is gone.
bool follow(ItemWork& it) {
    // A different serial means the actor's record now serves another actor. The medal then goes
    // without being counted as lost, even while the magnet is pulling it.
    if (!it.Actor || it.Actor->serial != it.Serial) return false;
    // Once the pull has begun the position belongs to the magnet; copying the actor's would undo
    // each step.
    if (it.MagnetSpeed <= 0) {
        it.PosX = item::Fixed(*it.ActorX + it.OffX);
        it.PosY = item::Fixed(*it.ActorY + it.OffY);
    }
    return true;
}

bool gold(ItemWork& it, const item::FrameState& f) {
    it.VY -= it.Accel;
    step(it);
    pull(it, f);
    const int x = item::IntX(it);
    if (x < -16 || x > 240 || item::IntY(it) <= -17) {
        ++starVal[kStarLostItems];
        return false;
    }
    return true;
}

bool medal(ItemWork& it, const item::FrameState& f) {
    if (it.Actor) {
        if (!follow(it)) return false;
    } else {
        it.PosY = std::int32_t(std::uint32_t(it.PosY) + std::uint32_t(it.VY));
    }
    pull(it, f);
    if (outside(it)) {
        ++starVal[kStarLostItems];
        return false;
    }
    return true;
}

bool medal_4_(ItemWork& it, const item::FrameState& f) {
    // The kItemAnmGold picture flies on its own even when an actor is set.
    if (it.Actor && it.AnmNo != kItemAnmGold) {
        if (!follow(it)) return false;
    } else {
        it.VY -= it.Accel;
        step(it);
    }
    pull(it, f);
    if (outside(it)) {
        ++starVal[kStarLostItems];
        if (it.AnmNo == kItemAnmBigGold || it.AnmNo == kItemAnmBigGoldBound) ++starVal[kStarLostBigGold];
        return false;
    }
    return true;
}

// Slows down until Wait runs out, takes a new angle around 128, then speeds up to the record's
// limit. DropDt must offer at least 20 readable bytes.
bool drop(ItemWork& it, const item::FrameState& f) {
    if (item::IntY(it) <= -17) {
        ++starVal[kStarLostDrops];
        return false;
    }
    const std::uint8_t* r = it.DropDt;
    const std::int32_t accel = std::int32_t(ReadBE32(r + 4));
    if (it.State == kItemFlying) {
        it.Speed = std::min(it.Speed + accel, std::int32_t(ReadBE32(r + 12)));
    } else if (--it.Wait <= 0) {
        const int spread = ReadBE16(r + 18);
        // With a spread of 32, draws of 0 and 31 give angles 112 and 143.
        it.Angle = std::uint16_t((128 + int(Random(std::uint32_t(spread))) - spread / 2) & 0xFF);
        it.State = kItemFlying;
    } else {
        it.Speed = std::max(it.Speed - accel, 0);
    }
    velocity(it);
    step(it);
    pull(it, f);
    return true;
}

// Brakes until the speed is down to one brake step, then turns to angle 128 and gains Accel each
// frame. A start speed of 131072 goes 102400, 73728, 45056, and the fourth frame's 16384 makes the
// turn.
bool popUp(ItemWork& it, const item::FrameState& f) {
    if (it.Angle == 128) {
        it.Speed += it.Accel;
    } else {
        it.Speed -= kPopUpBrake;
        if (it.Speed <= kPopUpBrake) {
            it.Speed = kPopUpFall;
            it.Angle = 128;
        }
    }
    velocity(it);
    step(it);
    pull(it, f);
    if (item::IntY(it) <= -25) {
        ++starVal[kStarLostPopUps];
        return false;
    }
    return true;
}

}  // namespace

namespace item {

bool Move(ItemWork& it, const FrameState& f) {
    // A frozen item answers true, so the manager goes on animating and drawing it.
    if (NowPause > kMovingPause) return true;
    const int kind = it.Kind;
    if (kind == kItemKindPower || kind == kItemKindBomb || (kind == kItemKindEquip && it.Copy != 4))
        return bounce(it, f);
    if (it.Copy == 4) {
        // These range tests rely on the numeric order of the item kinds, as the column count in
        // ItemInawake does.
        if (kind >= kItemKindCandy && kind < kItemKindBigGold) return drop(it, f);
        if (kind >= kItemKindGold && kind <= kItemKindLargeJewel) return popUp(it, f);
        if (kind == kItemKindMedal) return medal_4_(it, f);
        // Copy 4's remaining kinds, equipment among them, stay where they are and are kept.
        return true;
    }
    if (kind == kItemKindGold) return gold(it, f);
    if (kind == kItemKindMedal) return medal(it, f);
    return true;
}

}  // namespace item
