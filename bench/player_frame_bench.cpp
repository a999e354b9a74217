// One frame of the three player managers with four ships flying, firing and
// drawn: player 1 a copy-3 ship, player 2 copy 2's, player 3 copy 4's and
// player 4 a copy-3 partner. The keys change every frame, so the ships move,
// bank and press fire; the shot timers run, so every volley step is taken.
// The baseline is the three copies' animation-object managers over 3 x 256
// objects, as the animation-object benchmark sets them up; the ratio case
// times both in the same run (target: at most 0.1). The action case flies
// the same ships (copy 4's holding no charge) with player 1's pods shown
// during a running bomb and the partner's charge shot burning, and runs the
// pod manager too; it has the same baseline and ratio. A frame must allocate nothing: every operator new
// of the program is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge_common.h"
#include "arcade/player/jiki.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/jiki_4.h"
#include "arcade/player/manager.h"
#include "arcade/player/option.h"
#include "arcade/player/player_reset.h"
#include "arcade/sprite/priority_manager.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "save/option_info.h"

#include "anm_load.h"
#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr std::uint32_t kRes2Base = 0x00034000u;
constexpr std::uint32_t kSeqBase = 0x00060000u;  // copies 3 and 4's sequence windows
constexpr std::int32_t kOne = 0x10000;
constexpr std::size_t kListAt = 1024;
constexpr std::size_t kPodTableAt = 2048;  // copy 3's pod data, its list and pictures
constexpr std::size_t kPodDatAt = 2112;
constexpr std::size_t kPodListAt = 2304;

struct Images {
    std::vector<std::uint8_t> res2 = std::vector<std::uint8_t>(8192);
    std::vector<std::uint8_t> res3 = std::vector<std::uint8_t>(256);
    std::vector<std::uint8_t> seq3 = std::vector<std::uint8_t>(8192);
    std::vector<std::uint8_t> res4 = std::vector<std::uint8_t>(256);
    std::vector<std::uint8_t> seq4 = std::vector<std::uint8_t>(8192);
    std::vector<std::uint8_t> objects = std::vector<std::uint8_t>(800 * 12);
};

// `count` one-part patterns at `at`.
void patterns(std::uint8_t* at, int count) {
    for (int i = 0; i < count; ++i) {
        std::uint8_t* part = at + 12 * i;
        WriteHost16(part, 0x400);
        WriteHost16(part + 2, std::uint16_t(1 << 10));
        WriteHost16(part + 10, std::uint16_t(100 + i % 50));
    }
}

void speeds(std::uint8_t* rec) {
    for (int k = 0; k < 4; ++k) WriteHost32(rec + 4 * k, std::uint32_t(2 * kOne));
}

// The ship record of each copy at offset 0 of its image, its picture lists
// at kListAt.
void records(Images& im) {
    patterns(im.objects.data(), 800);

    std::uint8_t* r2 = im.res2.data();
    speeds(r2);
    WriteBE32(r2 + 16, kRes2Base + kListAt);
    WriteHost16(r2 + 28, 1000);  // no charge in the run
    for (int k = 0; k < 5; ++k) WriteHost16(r2 + 32 + 2 * k, 3);
    for (int k = 0; k < 5; ++k) WriteHost16(r2 + 40 + 2 * k, 5);
    patterns(im.res2.data() + kListAt, 120);

    std::uint8_t* r3 = im.seq3.data();
    speeds(r3);
    WriteBE32(r3 + 64, kSeqBase + kListAt);
    const std::int16_t words[][2] = {{110, 2}, {112, 2}, {114, 3}, {140, 8}, {142, 216}, {144, 16}, {146, 300}};
    for (const auto& w : words) WriteHost16(r3 + w[0], std::uint16_t(w[1]));
    for (int k = 0; k < 4; ++k) WriteHost16(r3 + 84 + 2 * k, 4);
    patterns(im.seq3.data() + kListAt, 16);
    // Every ship's pod data: two pods, one picture list of 24 for all three uses.
    std::uint8_t* pod = im.seq3.data() + kPodDatAt;
    for (int s = 0; s < 5; ++s) WriteBE32(im.seq3.data() + kPodTableAt + 4 * s, kSeqBase + kPodDatAt);
    for (int l = 0; l < 3; ++l) WriteBE32(pod + 4 * l, kSeqBase + kPodListAt);
    const std::uint8_t podBytes[][2] = {{16, 6}, {17, 2}, {18, 2}, {19, 3}, {21, 2}};
    for (const auto& b : podBytes) pod[b[0]] = b[1];
    // The pod data's words stay big-endian, as the image holds them.
    WriteBE32(pod + 24, 2);  // as the sub power the ships had before the pods came
    for (int j = 0; j < 4; ++j) {
        WriteBE32(pod + 28 + 8 * j, std::uint32_t((j - 2) * 16 * kOne));
        WriteBE32(pod + 32 + 8 * j, std::uint32_t(-12 * kOne));
        WriteBE32(pod + 60 + 8 * j, std::uint32_t((j - 2) * 24 * kOne));
        WriteBE32(pod + 64 + 8 * j, std::uint32_t(20 * kOne));
    }
    patterns(im.seq3.data() + kPodListAt, 24);

    std::uint8_t* r4 = im.seq4.data() + 256;  // past copy 4's sequence header
    speeds(r4);
    WriteBE32(r4 + 64, kSeqBase + kListAt);
    for (int at = 92; at <= 108; at += 4) {
        WriteHost16(r4 + at, 2);
        WriteHost16(r4 + at + 2, 3);
    }
    for (int k = 0; k < 4; ++k) WriteHost16(r4 + 80 + 2 * k, 3);
    WriteHost16(r4 + 88, 6);
    WriteHost16(r4 + 90, 6);
    patterns(im.seq4.data() + kListAt, 16);

    SetDataImages_2_(im.res2.data(), im.res2.size());
    SetDataImages_3_(im.res3.data(), im.res3.size(), im.seq3.data(), im.seq3.size());
    SetDataImages_4_(im.res4.data(), im.res4.size(), im.seq4.data(), im.seq4.size());
    anm_tbl_2_ = anm_tbl_4_ = im.objects.data();
    SEQPTR_OPTDAT = im.seq3.data() + kPodTableAt;
}

std::int32_t cells[64] = {};
std::int32_t consts[200] = {};

void ship(int n, int copy, Images& im) {
    PlayerRec& p = Player[n];
    p.Copy = std::uint16_t(copy);
    p.Ship = 1;
    p.PlayFlags = kPlayInGame;
    for (std::int32_t* slot : {&p.LivesSlot, &p.BombsSlot, &p.ScoreSlot, &p.SubPowerSlot, &p.PowerSlot})
        *slot = newNMS();
    setNMS(p.LivesSlot, 3);
    setNMS(p.SubPowerSlot, 2);
    setNMS(p.PowerSlot, 2);
    if (copy == 2) p.ShipData2 = im.res2.data();
    if (copy == 3) p.ShipData = im.seq3.data();
    if (copy == 4) p.ShipData4 = im.seq4.data() + 256;
    if (copy == 2) p.ChargeFunc = JikiChargeTbl_2_[0];
    SetChargeSteps(&p);
    if (copy == 2) PlayerStartInit_2_(n, 1, 40 + 50 * n, 120, 1);
    if (copy == 3) {
        PlayerStartInit(n, 1);
        p.PlayFlags = kPlayPlaying;
        p.PosY = 120 * kOne;
    }
    if (copy == 4) PlayerStartInit_4_(n, 1, 40 + 50 * n, 120, 1);
    p.Invincible = 0;
    p.JikiFlags = 0;
}

void setUpPlayers(Images& im) {
    VdcMemoryAlloc();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    initNMS();
    PlayerRecordsClear();
    PlayerResetClear();
    optionInfo.sound = 0;
    gameInfo = cells;
    for (int n = 0; n < kPlayers; ++n) cells[8 + n] = 3;  // main and sub shots on
    ConstTbl_2_ = ConstTbl = ConstTbl_4_ = consts;
    records(im);
    ship(0, 3, im);
    ship(1, 2, im);
    ship(2, 4, im);
    ship(3, 3, im);
    Player[3].IsPartner = 1;
}

void tearDownPlayers() {
    gameInfo = nullptr;
    ConstTbl_2_ = ConstTbl = ConstTbl_4_ = nullptr;
    SEQPTR_OPTDAT = nullptr;
    anm_tbl_2_ = anm_tbl_4_ = nullptr;
    PlayerRecordsClear();
    DataImagesReset();
    exitNMS();
    VdcMemoryFree();
    AssertLogClear();
}

const std::uint8_t kKeys[4] = {0x18, 0x28, 0x58, 0x90};

void playerFrame() {
    const std::uint32_t t = SystemTimer;
    for (int n = 0; n < kPlayers; ++n) {
        Key[n] = std::uint8_t(kKeys[(t + n) % 4] & ((t & 1) ? 0xF7 : 0xFF));  // fire pressed every other frame
        Player[n].ShotTimer = 12;
    }
    GetNowFrame();
    PlayerManager_4_();
    PlayerManager();
    PlayerManager_2_();
    ++SystemTimer;
}

// Player 1 in a bomb with its pods shown, the partner's charge shot burning
// (lit again whenever it burns out).
void armActions() {
    PlayerRec& p = Player[0];
    p.NowStatus = kStatusBomb;
    p.ChargeValue = 1 << 16;
    PlayerRec& q = Player[3];
    if (!(q.NowStatus & kStatusCharge)) {
        q.NowStatus = kStatusCharge;
        q.ChargeLeft = 60 << 16;
        q.ChargeDrain = 0x100;
    }
}

void actionFrame() {
    armActions();
    playerFrame();
    OptionManager();
}

// Flown until the pods have come in (their appearing takes some frames), so
// that every timed frame has them shown. Copy 4's ship holds no charge here:
// its release would end every copy-3 ship's pods with a charge attack.
void setUpActions(Images& im) {
    setUpPlayers(im);
    Player[2].JikiFlags |= charge_detail::kJikiNoCharge;
    int frames = 0;
    do actionFrame();
    while (Player[0].OptDispStatus != kOptShown && ++frames < 120);
}

std::vector<std::uint8_t> g_anm;

void setUpBaseline() {
    g_anm = anm_load::animation();
    VdcMemoryAlloc();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    ShadowSize_2_ = ShadowSize = ShadowSize_4_ = 40;
    anm_load::objects(g_anm, kAnmObjs);
}

void tearDownBaseline() {
    VdcMemoryFree();
    AssertLogClear();
}

void baselineFrame() {
    Prt_Cnt = 0;
    GetNowFrame();
    PriorityInit();
    AnmObjManager();
    AnmObjManager_2_();
    AnmObjManager_4_();
    PriorityManager_2_();
    Atb_Cnt = 2;
    ++SystemTimer;
}

// What each scenario must still show after its frames; null when it does.
const char* flyingFault() {
    for (const PlayerRec& p : Player)
        if (p.PlayFlags != kPlayPlaying || p.BodySprite == 0xFFFF) return "a ship left the play";
    return nullptr;
}

const char* actionsFault() {
    const PlayerRec& p = Player[0];
    const bool pods = p.OptDispStatus == kOptShown && p.Opt[1].OptSprite != 0xFFFF && p.Opt[1].OptShown;
    if (!pods || !(Player[3].NowStatus & kStatusCharge)) return "the pods or the charge shot stopped";
    return nullptr;
}

void BM_PlayerFrame(benchmark::State& state) {
    Images im;
    setUpPlayers(im);
    playerFrame();
    const long before = g_news.load();
    for (auto _ : state) {
        playerFrame();
        benchmark::DoNotOptimize(Player[0].PosX);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (const char* fault = flyingFault()) state.SkipWithError(fault);
    tearDownPlayers();
}

void BM_PlayerFrameActions(benchmark::State& state) {
    Images im;
    setUpActions(im);
    const long before = g_news.load();
    for (auto _ : state) {
        actionFrame();
        benchmark::DoNotOptimize(Player[0].Opt[0].OptX);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (const char* fault = actionsFault()) state.SkipWithError(fault);
    tearDownPlayers();
}

void BM_PlayerFrameBaseline(benchmark::State& state) {
    setUpBaseline();
    baselineFrame();
    const long before = g_news.load();
    for (auto _ : state) {
        baselineFrame();
        benchmark::DoNotOptimize(VDCPrt_Addr[Prt_Cnt - 1]);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    tearDownBaseline();
}

double secondsOf(void (*body)(), int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both in one run: each iteration times 100 frames of each, each over its
// own set-up. The frames timed must pass the checks of their own case, or
// the ratio measures another scenario.
void ratio(benchmark::State& state, void (*setUp)(Images&), void (*frame)(), const char* (*fault)()) {
    double players = 0, base = 0;
    long allocated = 0;
    const char* stopped = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        setUpBaseline();
        state.ResumeTiming();
        base += secondsOf(baselineFrame, 100);
        state.PauseTiming();
        tearDownBaseline();
        Images im;
        setUp(im);
        frame();
        const long before = g_news.load();
        state.ResumeTiming();
        players += secondsOf(frame, 100);
        state.PauseTiming();
        allocated += g_news.load() - before;
        if (!stopped) stopped = fault();
        tearDownPlayers();
        state.ResumeTiming();
    }
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (stopped) state.SkipWithError(stopped);
    TimeTarget(state, Target(state, "players/baseline", players / base, Bound::AtMost, 0.1), "the players' frame takes more than 0.1 times the baseline");
}

void BM_PlayerFrameRatio(benchmark::State& state) {
    ratio(state, setUpPlayers, playerFrame, flyingFault);
}

void BM_PlayerFrameActionsRatio(benchmark::State& state) {
    ratio(state, setUpActions, actionFrame, actionsFault);
}

}  // namespace

BENCHMARK(BM_PlayerFrame);
BENCHMARK(BM_PlayerFrameActions);
BENCHMARK(BM_PlayerFrameBaseline);
BENCHMARK(BM_PlayerFrameRatio);
BENCHMARK(BM_PlayerFrameActionsRatio);
