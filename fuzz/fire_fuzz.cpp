// Fuzz target of the bullet spawners and the per-frame bullet pass: bullet
// commands, speed records, frame tables, the stage record's bullet bytes
// (118..157), the enemy rank, the round, the skill and item slow-downs and the
// players from the input, run from a full reset for up to 120 frames. After
// every frame the bullet stack must hold each slot number once, the count stay
// within the pool, and every live bullet's frame table lie in its copy's image
// or be null.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/rules/skill_value.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "save/step_data.h"
#include "tests/support/seq_harness.h"

#include "fuzz_input.h"

namespace {

constexpr std::size_t kImage = 0x4000;
constexpr std::size_t kCmdAt = 0x3F00;  // 16 commands of 16 bytes per copy
constexpr int kCommands = 16;

using fuzz_input::Input;
using fuzz_input::check;

void checkPool() {
    check(FireBlankPtr >= 0 && FireBlankPtr <= kFireSlots);
    bool seen[kFireSlots] = {};
    for (std::int16_t s : FireBlank) {
        check(s >= 0 && s < kFireSlots && !seen[s]);
        seen[s] = true;
    }
    for (int i = 0; i < FireBlankPtr; ++i) {
        const FireWork& w = FireBuf[FireBlank[i]];
        check(w.copy >= 2 && w.copy <= 4);
        check(!w.frameTable || DataImageRoom(w.copy, w.frameTable) > 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    testing_support::SeqWorld world(kImage);
    const int frames = in.byte() % 121;
    EnemyRank_2_ = EnemyRank = EnemyRank_4_ = std::int16_t(in.byte() % 4);
    Round = std::int8_t(in.byte() % 2);
    skillValue[7] = std::int16_t(std::int8_t(in.byte()));
    const std::uint8_t players = in.byte();
    PlayerRecordsClear();
    for (int p = 0; p < 2; ++p) {
        Player[p].PlayFlags = (players >> p) & 1 ? kPlayBody : 0;
        Player[p].PosX = std::int32_t(in.word()) << 16;
        Player[p].PosY = std::int32_t(in.word()) << 16;
    }
    for (int at = kStepFireFactor; at < kStepFireThreshold + 14; ++at) stepData[at] = in.byte();
    for (auto* t : {FireAccel, FireAccel_4_, FireAccel_2_}) t[0] = std::int32_t(in.word()) << 4;
    for (std::int32_t& v : FireAccel) v = FireAccel[0];
    for (std::int32_t& v : FireAccel_4_) v = FireAccel_4_[0];
    for (std::int32_t& v : FireAccel_2_) v = FireAccel_2_[0];
    FireSpeedLimit = FireSpeedLimit_4_ = FireSpeedLimit_2_ = std::int32_t(in.word()) << 8;
    FireManagerInit_2_();
    FireManagerInit();
    FireManagerInit_4_();
    // The rest fills the three images: commands, speed records, system
    // graphics and frame tables wherever the bytes put them.
    const std::size_t third = in.n / 3;
    for (int copy = 2; copy <= 4; ++copy) {
        std::memcpy(world.image(copy).data(), in.p, std::min(third, kImage));
        in.p += third;
    }
    SysGraph = world.image(3).data();
    SysGraph_4_ = world.image(4).data();
    SysGraph_2_ = world.image(2).data();
    for (int f = 0; f < frames; ++f) {
        for (int copy = 2; copy <= 4; ++copy) {
            const std::uint8_t* cmd = world.at(copy, kCmdAt + 16 * std::size_t(f % kCommands));
            const std::int16_t rank = std::int16_t(cmd[3] % 3);
            if (copy == 3) NewFire(cmd, rank);
            if (copy == 4) NewFire_4_(cmd, rank);
            if (copy == 2) {
                const std::uint8_t* speed = DataImageAddressAt(2, cmd);
                NewRankFire_2_(speed, std::uint16_t(cmd[4] << 8 | cmd[5]), std::int16_t(cmd[6] << 8 | cmd[7]),
                               std::int16_t(cmd[8] << 8 | cmd[9]), std::int16_t(cmd[10] << 8 | cmd[11]),
                               std::uint16_t(cmd[12] << 8 | cmd[13]), std::int16_t(cmd[14] << 8 | cmd[15]), rank);
            }
        }
        Atb_Cnt = 2;
        PriorityInit();
        ShotPrtCnt_2_ = 0;
        ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
        FireManager();
        FirePriSet_4_(0);
        checkPool();
    }
    SysGraph = SysGraph_2_ = SysGraph_4_ = nullptr;
    return 0;
}
