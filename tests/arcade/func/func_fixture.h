#pragma once
// An actor of each copy at (100, 100), waiting in its script, made the
// copy's current actor, so that the script functions can be called directly;
// players placed by hand, value slots for their counters.
#include <gtest/gtest.h>

#include <cstring>

#include "app/core/values.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/func/calc_length.h"
#include "arcade/func/func.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "support/seq_harness.h"

namespace func_test {

using testing_support::SeqWorld;

inline constexpr std::size_t kScript = 0x100;
// Words past the scripts for data the tests lay down.
inline constexpr std::size_t kData = 0x400;

class FuncTest : public ::testing::Test {
  protected:
    void SetUp() override {
        initNMS();
        PlayerRecordsClear();
        for (PlayerRec& p : Player) {
            p.LivesSlot = newNMS();
            p.BombsSlot = newNMS();
            p.ScoreSlot = newNMS();
            p.PowerSlot = newNMS();
        }
        for (int copy : {2, 3, 4}) {
            world.words(copy, kScript, {0x83E8, 0x83E8, 0x0001});  // waits, then ends
            actors[copy - 2] = SeqWorld::spawn(copy, 2, world.at(copy, kScript));
            ASSERT_NE(actors[copy - 2], nullptr);
            S(copy)->x = 100;
            S(copy)->y = 100;
            W(copy)->x = 100 << 16;
            W(copy)->y = 100 << 16;
        }
        makeCurrent();
        AssertLogClear();
    }
    void TearDown() override {
        NowActv_2_ = NowActv = NowActv_4_ = nullptr;
        PlayerRecordsClear();
        exitNMS();
    }
    // The frame driver leaves no actor current; the tests call as an action would.
    void makeCurrent() {
        NowActv_2_ = actors[0];
        NowActv = actors[1];
        NowActv_4_ = actors[2];
    }
    void frame() {
        SeqWorld::frame();
        makeCurrent();
    }
    SeqActv* S(int copy) { return SeqActvOf(actors[copy - 2]); }
    SeqWork* W(int copy) { return SeqWorkOf(actors[copy - 2], 0); }
    std::int32_t* R(int copy) { return S(copy)->Work; }
    static void place(PlayerRec* p, int x, int y, std::uint16_t flags = kPlayPlaying) {
        p->PosX = std::int32_t(std::uint32_t(x) << 16);
        p->PosY = std::int32_t(std::uint32_t(y) << 16);
        p->PlayFlags = flags;
    }
    static std::int64_t arg(int hi, int lo) {
        return std::int32_t(std::uint32_t(std::uint16_t(hi)) << 16 | std::uint16_t(lo));
    }

    SeqWorld world;
    ActvTask* actors[3] = {};
};

}  // namespace func_test
