/*
 * Gives bullet tests a complete set of data to fire from and short ways to fire, run a pass and
 * look at the result. SetUp writes a speed record and frame tables into the image of each copy,
 * points the global tables at them and resets the pools. A test then changes a FireCmd, sends it
 * through fire2, fire3 or fire4, and calls frame() for each pass it wants. Bullets are reached
 * through live(), which reads the shared stack of slots used by all three copies. TearDown unhooks
 * the globals before the images they point into go away.
 */
#pragma once
// Bullets in a small script world: the three copies' images, one speed record
// and one frame table per copy, every quota open (divisor 1, threshold 1), speed factors 1000, speed
// tables 1.0 and a high cap, the pools reset. Players off the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "save/option_info.h"
#include "save/step_data.h"
#include "support/fresh_platform.h"
#include "support/seq_harness.h"

namespace testing_support {

// A bullet command in its image form.
struct FireCmd {
    // Address inside the image of the copy that fires, as returned by world.address; cmd() fills
    // it in.
    std::uint32_t speedAt = 0;
    std::uint8_t count = 1;
    std::int8_t spread = 0;
    std::int16_t x = 100, y = 100, mode = 1;  // absolute
    std::uint16_t aim = 0x0200;               // angle 0
    std::int16_t cls = 0;
    // The image form is big-endian with fixed offsets: speed address at 0, count at 4, spread at
    // 5, then x, y, mode, aim and class as 16-bit values from 6 on. An aim of 0x0240 is stored as
    // 02 40.
    std::array<std::uint8_t, 16> bytes() const {
        std::array<std::uint8_t, 16> b{};
        auto w16 = [&](int at, std::uint16_t v) { b[at] = std::uint8_t(v >> 8), b[at + 1] = std::uint8_t(v); };
        w16(0, std::uint16_t(speedAt >> 16));
        w16(2, std::uint16_t(speedAt));
        b[4] = count;
        b[5] = std::uint8_t(spread);
        w16(6, std::uint16_t(x));
        w16(8, std::uint16_t(y));
        w16(10, std::uint16_t(mode));
        w16(12, aim);
        w16(14, std::uint16_t(cls));
        return b;
    }
};

class FireTest : public FreshPlatform {
  protected:
    static constexpr std::size_t kSpeedAt = 0x100;
    static constexpr std::size_t kSysAt = 0x200;
    static constexpr std::size_t kCmdAt = 0x400;
    static constexpr std::size_t kFramesAt = 0x1000;  // 120 frame records per class
    static constexpr std::int32_t kOne = 0x10000;

    // The order matters: the base class comes first, the stage data is zeroed before the open
    // values go in, and the tables exist before the managers are reset.
    void SetUp() override {
        FreshPlatform::SetUp();
        initNMS();
        itemOpus = newNMS();
        gameInfo = cells_;
        optionInfo.sound = 1;
        PlayerRecordsClear();
        std::fill(std::begin(stepData), std::end(stepData), 0);
        std::fill(std::begin(skillValue), std::end(skillValue), 0);
        for (int p = 0; p < 2; ++p) {
            // There are two rows of three factors, each factor 16 bits wide, hence steps of 6 and
            // 2. The divisors and thresholds are single bytes in two rows of 7. The second row
            // applies in the boss phase.
            for (int g = 0; g < 3; ++g) setStep16(kStepFireFactor + 6 * p + 2 * g, 1000);
            for (int k = 0; k < kFireCounters; ++k) {
                setStep8(kStepFireDivisor + 7 * p + k, 1);
                setStep8(kStepFireThreshold + 7 * p + k, 1);
            }
        }
        std::fill(std::begin(FireAccel), std::end(FireAccel), kOne);
        std::fill(std::begin(FireAccel_4_), std::end(FireAccel_4_), kOne);
        std::fill(std::begin(FireAccel_2_), std::end(FireAccel_2_), kOne);
        FireSpeedLimit = FireSpeedLimit_4_ = FireSpeedLimit_2_ = 64 * kOne;
        EnemyRank = EnemyRank_4_ = EnemyRank_2_ = 0;
        for (int copy = 2; copy <= 4; ++copy) {
            speed(copy, kOne, 0, 0, 0);
            std::uint8_t* sys = world.image(copy).data() + kSysAt;
            // Where the bullet tables begin in each copy's list of graphics: entry 23 for copy 3,
            // 66 for copy 4 and 3 for copy 2. Tests that replace a table use the same numbers.
            const int first = copy == 3 ? 23 : copy == 4 ? 66 : 3;
            for (int c = 0; c < kFireClasses; ++c) {
                const std::size_t table = kFramesAt + std::size_t(c) * 120 * kFireFrameSize;
                world.put32(copy, kSysAt + 4 * std::size_t(first + c), world.address(copy, table));
                // All 120 frames of a class carry the same tile, 0x100 plus the class, so a sprite
                // code tells which class was drawn.
                for (int f = 0; f < 120; ++f) frameRecord(copy, table + std::size_t(f) * kFireFrameSize, -8, -8, 0x40 + c, 0x100 + c);
            }
            (copy == 3 ? SysGraph : copy == 4 ? SysGraph_4_ : SysGraph_2_) = sys;
        }
        FireManagerInit_2_();
        FireManagerInit();
        FireManagerInit_4_();
        // Comes last, so that a test can count its own reports from zero.
        AssertLogClear();
    }
    void TearDown() override {
        // These pointers lead into world and cells_, which end with the fixture, while the globals
        // live on into the next test.
        SysGraph = SysGraph_2_ = SysGraph_4_ = nullptr;
        gameInfo = nullptr;
        exitNMS();
        itemOpus = 0;
        PlayerRecordsClear();
        FireManagerInit();
        HitManagerInit();
        FreshPlatform::TearDown();
    }

    // The speed record of the copy.
    void speed(int copy, std::int32_t s, std::int32_t a, std::int32_t limit, std::uint16_t mode) {
        world.put32(copy, kSpeedAt, std::uint32_t(s));
        world.put32(copy, kSpeedAt + 4, std::uint32_t(a));
        world.put32(copy, kSpeedAt + 8, std::uint32_t(limit));
        world.words(copy, kSpeedAt + 12, {mode, 0});
    }
    void frameRecord(int copy, std::size_t at, std::int16_t ox, std::int16_t oy, std::uint8_t attr, std::uint16_t tile) {
        // Written in the byte order of the machine, unlike the commands.
        std::uint8_t* p = world.image(copy).data() + at;
        std::memcpy(p, &ox, 2);
        std::memcpy(p + 2, &oy, 2);
        p[8] = attr;
        std::memcpy(p + 10, &tile, 2);
    }
    FireCmd cmd(int copy) {
        FireCmd c;
        c.speedAt = world.address(copy, kSpeedAt);
        return c;
    }
    // The command placed in the copy's image, as scripts carry it.
    const std::uint8_t* place(int copy, const FireCmd& c) {
        const auto b = c.bytes();
        std::memcpy(world.image(copy).data() + kCmdAt, b.data(), b.size());
        return world.at(copy, kCmdAt);
    }
    int fire3(const FireCmd& c, std::int16_t rank = 0) { return NewFire(place(3, c), rank); }
    int fire4(const FireCmd& c, std::int16_t rank = 0) { return NewFire_4_(place(4, c), rank); }
    int fire2(const FireCmd& c) {
        // Copy 2 takes the fields as arguments, with count and spread packed in one word: 3 and
        // 200 become 0x03C8.
        return NewFire_2_(world.at(2, kSpeedAt), std::uint16_t(c.count << 8 | std::uint8_t(c.spread)), c.x, c.y, c.mode,
                          c.aim, c.cls);
    }
    // The live bullets in stack order.
    static FireWork& live(int i) { return FireBuf[FireBlank[i]]; }
    // Positions are 16.16 fixed point; the signed upper half is the pixel, so 0xFFF80000 reads as
    // -8.
    static int px(const FireWork& w) { return std::int16_t(std::uint32_t(w.x) >> 16); }
    static int py(const FireWork& w) { return std::int16_t(std::uint32_t(w.y) >> 16); }
    // A frame's bullet pass with fresh sprite records and lists.
    static void frame() {
        // The first free sprite record is 2, which is why tests take a sprite of 2 or more as
        // drawn. The two lists of copy 2 fill one table from both ends.
        Atb_Cnt = 2;
        PriorityInit();
        ShotPrtCnt_2_ = 0;
        ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
        FireManager();
    }

    SeqWorld world;

  private:
    std::int32_t cells_[kGameInfoCells] = {};
};

}  // namespace testing_support
