/*
 * Pulls one item a step closer to player 1, with the item's MagnetSpeed as the only state kept
 * between frames. Once the pull has begun the reach is no longer tested, so the item keeps coming
 * however far the player moves.
 */
#include "arcade/item/item_magnet.h"

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "arcade/item/item.h"
#include "arcade/math.h"
#include "arcade/player/player.h"

namespace {

std::int32_t integerPart(std::int32_t pos) { return std::int16_t(std::uint32_t(pos) >> 16); }

// Puts the integer part on `whole` and keeps the fraction.
std::int32_t withIntegerPart(std::int32_t pos, std::int32_t whole) {
    return std::int32_t((std::uint32_t(whole) << 16) | (std::uint32_t(pos) & 0xFFFFu));
}

// 16.16 arithmetic on screen positions wraps like the arcade's registers.
std::int32_t minus(std::int32_t pos, std::int64_t d) { return std::int32_t(std::uint32_t(pos) - std::uint32_t(d)); }

}  // namespace

void fItemMagnet(ItemWork* item) {
    if (((std::uint32_t(fastNMS(itemOpus)) >> kItemMagnet) & 1u) == 0) return;
    std::int32_t v = item->MagnetSpeed;
    if (v < 0) return;
    const std::int32_t px = integerPart(Player1->PosX), py = integerPart(Player1->PosY);
    // 64 bits, because the squares of 16-bit distances can overflow 32.
    const std::int64_t dx = integerPart(item->PosX) - px, dy = integerPart(item->PosY) - py;
    const std::int64_t distSquared = dx * dx + dy * dy;
    if (v == 0) {
        if (distSquared >= kMagnetReachSquared) return;
        v = kMagnetStartSpeed;
    } else if (v < kMagnetTopSpeed) {
        ++v;
    }
    item->MagnetSpeed = v;
    // Closer than one step, the item is put on the player; a full step would overshoot. At speed
    // 10, offsets 6 and 7 give 85, below 100.
    if (distSquared < std::int64_t(v) * v) {
        item->PosX = withIntegerPart(item->PosX, px);
        item->PosY = withIntegerPart(item->PosY, py);
        return;
    }
    // The angle points from player to item, hence the subtraction.
    const std::int32_t a = GetTrueAngle(std::int32_t(dx), std::int32_t(dy));
    item->PosX = minus(item->PosX, std::int64_t(v) * Sin(a));
    item->PosY = minus(item->PosY, std::int64_t(v) * Cos(a));
}
