/*
 * Checks how fItemMagnet pulls an item toward player 1: when a pull starts, how it speeds up and
 * where it ends. The fixture gives player 1 a fixed position and the magnet; itemAt then builds a
 * loose ItemWork at a chosen offset, without the item pool. MagnetSpeed carries the pull's state
 * from one call to the next, so the tests with several calls depend on reusing the same item.
 */
#include "arcade/item/item_magnet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/core_fixture.h"
#include "app/rules/bombs.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"

namespace {

class MagnetTest : public testing_support::CoreFixture {
protected:
    static constexpr std::int32_t kX = 160, kY = 120;

    void SetUp() override {
        CoreFixture::SetUp();
        std::fill(std::begin(Player), std::end(Player), PlayerRec{});
        Player1 = &Player[0];
        InitUserInfo();
        Player1->PosX = fixed(kX, 0x8000);
        Player1->PosY = fixed(kY, 0x4000);
        setNMS(itemOpus, 1 << kItemMagnet);
    }

    // Shifts as unsigned so that a negative whole part keeps its bit pattern: fixed(160, 0x8000)
    // is 0x00A08000, and whole() gets -32768 back from 0x80000000 through its int16_t cast.
    static std::int32_t fixed(std::int32_t whole, std::uint32_t fraction) {
        return std::int32_t((std::uint32_t(whole) << 16) | fraction);
    }
    static std::int32_t whole(std::int32_t pos) { return std::int16_t(std::uint32_t(pos) >> 16); }
    static std::uint32_t fraction(std::int32_t pos) { return std::uint32_t(pos) & 0xFFFF; }

    // An item at (dx, dy) whole pixels from player 1, with fractions of its own.
    static ItemWork itemAt(std::int32_t dx, std::int32_t dy, std::int32_t speed = 0) {
        ItemWork item;
        item.PosX = fixed(kX + dx, 0x1234);
        item.PosY = fixed(kY + dy, 0x5678);
        item.MagnetSpeed = speed;
        return item;
    }
    // The subtraction is done in 32 bits before the division, so this only suits offsets under
    // 32768 pixels.
    static double distance(const ItemWork& item) {
        return std::hypot((item.PosX - Player1->PosX) / 65536.0, (item.PosY - Player1->PosY) / 65536.0);
    }
};

TEST_F(MagnetTest, NothingMovesWithoutTheMagnet) {
    setNMS(itemOpus, (1 << 12) | (1 << 14));
    ItemWork item = itemAt(10, 0);
    fItemMagnet(&item);
    EXPECT_EQ(item.PosX, itemAt(10, 0).PosX);
    EXPECT_EQ(item.MagnetSpeed, 0);
}

TEST_F(MagnetTest, APullStartsWithinReach) {
    struct Case {
        std::int32_t dx, dy, speed;
        bool pulled;
    };
    // The reach is a circle measured on squared offsets: 56, 55 gives 6161 and is pulled, 56, 56
    // gives 6272 and is not. A negative speed blocks the pull even at offset 0, 0.
    const Case cases[] = {
        {70, 0, 0, true},    {80, 0, 0, false},   {0, -70, 0, true}, {56, 56, 0, false}, {56, 55, 0, true},
        {-55, -56, 0, true}, {10, 0, -1, false},  {0, 0, -40, false},
        {200, 0, 5, true},  // a pull once started goes on from any distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.dx) + ", " + std::to_string(c.dy) + " speed " +
                     std::to_string(c.speed));
        ItemWork item = itemAt(c.dx, c.dy, c.speed);
        const ItemWork start = item;
        fItemMagnet(&item);
        if (!c.pulled) {
            EXPECT_EQ(item.PosX, start.PosX);
            EXPECT_EQ(item.PosY, start.PosY);
            EXPECT_EQ(item.MagnetSpeed, c.speed);
            continue;
        }
        // The first pull jumps from 0 to 2; later ones add 1.
        const std::int32_t speed = c.speed == 0 ? 2 : c.speed + 1;
        EXPECT_EQ(item.MagnetSpeed, speed);
        EXPECT_NEAR(distance(start) - distance(item), speed, 0.05) << "moved toward player 1";
    }
}

TEST_F(MagnetTest, AStraightPullSpeedsUpAndLandsOnThePlayerKeepingTheFractions) {
    ItemWork item = itemAt(0, 50);
    // Steps of 2, 3, 4 and so on up to 9 take 50 down to 6. The next step of 10 would overshoot,
    // so the item lands on the player's whole pixel instead.
    const std::int32_t expected[] = {48, 45, 41, 36, 30, 23, 15, 6};
    for (std::int32_t left : expected) {
        fItemMagnet(&item);
        EXPECT_EQ(whole(item.PosY) - kY, left);
        EXPECT_EQ(whole(item.PosX), kX);
    }
    fItemMagnet(&item);
    EXPECT_EQ(whole(item.PosX), kX);
    EXPECT_EQ(whole(item.PosY), kY);
    EXPECT_EQ(fraction(item.PosX), 0x1234u);
    EXPECT_EQ(fraction(item.PosY), 0x5678u);
}

TEST_F(MagnetTest, TheSpeedStopsAt40) {
    ItemWork item = itemAt(-1000, 0, 39);
    fItemMagnet(&item);
    EXPECT_EQ(item.MagnetSpeed, 40);
    EXPECT_EQ(whole(item.PosX) - kX, -960);
    fItemMagnet(&item);
    EXPECT_EQ(item.MagnetSpeed, 40);
    EXPECT_EQ(whole(item.PosX) - kX, -920);
}

TEST_F(MagnetTest, FarOffsetsAreSquaredWithoutOverflow) {
    // 65535 squared passes 32 bits and wraps to a small negative number there.
    Player1->PosX = fixed(32767, 0);
    Player1->PosY = fixed(0, 0);
    // MagnetSpeed has to be 0 here, since a started pull skips the reach check. The wrapped square
    // would be -131071, which would pass as near.
    ItemWork item;
    item.PosX = fixed(-32768, 0);
    fItemMagnet(&item);
    EXPECT_EQ(item.MagnetSpeed, 0);
    EXPECT_EQ(whole(item.PosX), -32768);
}

}  // namespace
