// One multiplayer frame: three Active messages received from the room
// (opened, checked, applied to their ships) and the own Active sent. Target:
// at most 83 us a frame (0.5 % of a 16.7 ms frame), and no allocation after
// the first frame. The stand-in Java side's own call record is left out of
// the count (its wrapper below, linked in by bench/CMakeLists.txt).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/cipher/uses.h"
#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/multi_room.h"
#include "app/core/values.h"
#include "arcade/game_state.h"
#include "online/jni_helpers.h"

#include "counting_new.h"
#include "time_target.h"

void realSendCall(const char* method, const char* cls, int a, const std::int32_t* nine) asm(
    "__real__ZN10JniHelpers21jniCommonVoidCall_IPIEPKcS1_iPKi");
void wrapSendCall(const char* method, const char* cls, int a, const std::int32_t* nine) asm(
    "__wrap__ZN10JniHelpers21jniCommonVoidCall_IPIEPKcS1_iPKi");
void wrapSendCall(const char* method, const char* cls, int a, const std::int32_t* nine) {
    const Uncounted pause;
    realSendCall(method, cls, a, nine);
}

namespace {

constexpr double kTargetMicros = 83.0;
constexpr int kFramesPerRound = 200;

struct Peer {
    std::string id;
    std::int32_t seed;
    MultiMessage wire;
};

Peer g_peers[3] = {{"peer-participant-one", 11, {}}, {"peer-participant-two", 22, {}}, {"peer-three", 33, {}}};

void setUpRoom() {
    initNMS();
    for (auto& r : multiHero) r.scoreSlot = newNMS();
    init_seed_multikey();
    multi::startRoom(1, 0x7a7a);
    multi::initPlayer("own-participant-id", "Own");
    multiHero[0].seed = 5;
    for (Peer& p : g_peers) {
        MultiMessage join = multiRandomMessage(p.seed, 0);
        sealMultiMessage(join, p.id.c_str(), 0);
        multi::recvRandom(p.id, p.id, join);
        p.wire = multiActiveMessage(true, 3, 1000, 0x00640080u, 0u);
        sealMultiMessage(p.wire, p.id.c_str(), p.seed);
    }
    SystemMode = 1;
    NowGameMode_2_ = 9;
}

void frame(std::uint32_t n) {
    for (Peer& p : g_peers) multi::recvActive(p.id, p.wire);
    multi::sendActive(std::int32_t(n), 0x00400040u, 0u);
}

void BM_MultiFrame(benchmark::State& state) {
    setUpRoom();
    frame(0);  // the first frame may set things up
    const long before = g_news.load();
    double best = 1e9;
    std::uint32_t n = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerRound; ++i) frame(n++);
        best = std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const double perFrame = best / kFramesPerRound;
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    TimeTarget(state, Target(state, "us_per_frame", perFrame, Bound::AtMost, kTargetMicros),
               "a frame takes longer than 83 us");
    if (getNMS(multiHero[1].scoreSlot) != 1000) state.SkipWithError("the peers' messages were not applied");
    SystemMode = 0;
    NowGameMode_2_ = 0;
    exitNMS();
}

}  // namespace

BENCHMARK(BM_MultiFrame);
