// The script runner over a full task pool: 224 actors spread over the three
// copies (copies 2 and 3 take at most 223 slots between them), each reading
// 20 instruction words of do-nothing entries and a wait every frame, moving
// with a shown sprite. The baseline "runner, native" runs the same actors
// with an action that does the motion and bookkeeping in C++, without a
// script. The runner should stay within 5 times the baseline. A frame must
// allocate nothing: every operator new of the program is counted.
#include <benchmark/benchmark.h>

#include "arcade/anmobj/anmobj.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_copies.h"
#include "arcade/seq/seqcode.h"
#include "tests/support/seq_asm.h"
#include "tests/support/seq_harness.h"

#include "counting_new.h"

namespace {

constexpr std::uint16_t kEmpty = 0x0003;  // an opcode without an instruction in copies 3 and 4
constexpr std::uint16_t kEmpty_2_ = 0x0083;  // copy 2's entry that does nothing
constexpr std::uint16_t kRewind = 0x00FE;  // back to the script's first word
constexpr std::size_t kScript = 0x100;
constexpr int kPerCopy[3] = {75, 75, 74};  // copies 2, 3, 4: 224 in all

const std::uint8_t* g_start[5] = {};

// Actor i's place and heading: the actors spread over the field, each moving.
void spread(SeqWork* w, int i) {
    w->x = (i % 200) << 16;
    w->y = (i * 3 % 300) << 16;
    w->angle = std::uint16_t(i * 7);
    w->speed = 1 << 15;
    CalcSpeedVector(w);
}

template <int C>
void rewind() {
    ActvTask* a = seq_detail::now<C>();
    SeqActvOf(a)->work->cursor = g_start[C];
}

template <int C>
void native() {
    ActvTask* a = seq_detail::now<C>();
    SeqActv* s = SeqActvOf(a);
    seq_detail::bookkeepingBefore<C>(s);
    seq_detail::motion<C>(a, SeqWorkOf(a, 0));
    seq_detail::bookkeepingAfter<C>(s);
    s->frameX = s->frameY = 0;
}

void populate(testing_support::SeqWorld& world, bool scripted) {
    SeqTbl_2_[kRewind & 0x7F] = rewind<2>;  // copy 2's table is shorter
    SeqTbl[kRewind] = rewind<3>;
    SeqTbl_4_[kRewind] = rewind<4>;
    for (int copy = 2; copy <= 4; ++copy) {
        const std::uint16_t back = copy == 2 ? (kRewind & 0x7F) : kRewind;
        std::size_t at = world.words(copy, kScript, {0xFFFF});
        for (int i = 0; i < 19; ++i) at = world.words(copy, at, {copy == 2 ? kEmpty_2_ : kEmpty});
        world.words(copy, at, {back});
        g_start[copy] = world.at(copy, kScript);
        for (int i = 0; i < kPerCopy[copy - 2]; ++i) {
            ActvTask* a = world.spawn(copy, 2, kScript);
            if (!a) continue;
            SeqActv* s = SeqActvOf(a);
            SeqWork* w = SeqWorkOf(a, 0);
            spread(w, i);
            if (copy == 2) ObjDisp_2_(s->sprite);
            if (copy == 3) AnmObjBuf[s->sprite].flags &= std::uint16_t(~kAnmHidden);
            if (copy == 4) ObjDisp_4_(s->sprite);
            if (!scripted) ActvEntry(a, 0)->func = copy == 2 ? native<2> : copy == 3 ? native<3> : native<4>;
        }
    }
}

void run(benchmark::State& state, bool scripted) {
    testing_support::SeqWorld world(0x1000);
    populate(world, scripted);
    testing_support::SeqWorld::frame();
    const int live = ActvCnt_2_ + ActvCnt + ActvCnt_4_;
    const long before = g_news.load();
    for (auto _ : state) {
        testing_support::SeqWorld::frame();
        benchmark::DoNotOptimize(ActivityTop);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["actors"] = live;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (live != kActvSlots) state.SkipWithError("the pool is not full");
}

// "actors": 224 actors of copies 3 and 4 (112 each) on one script that runs
// 20 instructions a frame: a repeat of 4 around a register add and a
// compare-and-jump, typed work calculations, a wait of 1 and a jump back.
// "actors, native" does the same register work, motion and bookkeeping in C++.
constexpr int kActorsPerCopy = 112;
constexpr int kActorInstructions = 20;
constexpr const char* kActorScript =
    "TOP: RepeatCode 4\n"
    "CalcWorkCode 9 4 0 1:1\n"
    "JumpCompareCode 4 4:0 0:1000000000 RESET\n"
    "RepeatEndCode\n"
    "CalcWorkCode 9 4 1 4:0\n"
    "CalcWorkCode 10 4 2 1:3\n"
    "CalcWorkCode 13 4 3 4:1\n"
    "CalcWorkCode 14 4 3 0:0x7FFFFFFF\n"
    "wait 1\n"
    "JumpCode TOP\n"
    "RESET: CalcWorkCode 8 4 0 1:0\n"
    "JumpCode TOP\n";

template <int C>
void nativeActor() {
    ActvTask* a = seq_detail::now<C>();
    SeqActv* s = SeqActvOf(a);
    std::int32_t* r = s->Work;
    for (int i = 0; i < 4; ++i) {
        r[0] += 1;
        if (r[0] > 1000000000) r[0] = 0;
    }
    r[1] = std::int32_t(std::uint32_t(r[1]) + std::uint32_t(r[0]));
    r[2] -= 3;
    r[3] = (r[3] | r[1]) & 0x7FFFFFFF;
    seq_detail::bookkeepingBefore<C>(s);
    seq_detail::motion<C>(a, SeqWorkOf(a, 0));
    seq_detail::bookkeepingAfter<C>(s);
    s->frameX = s->frameY = 0;
    s->signals = 0;
}

void placeActors(testing_support::SeqWorld& world, benchmark::State& state, bool scripted) {
    SeqCodeTablesFill();
    for (int copy = 3; copy <= 4; ++copy) {
        testing_support::SeqAsm script(world, copy, kScript);
        script.text(kActorScript);
        if (!script.finish()) state.SkipWithError(script.errors().c_str());
        for (int i = 0; i < kActorsPerCopy; ++i) {
            ActvTask* a = world.spawn(copy, 2, kScript);
            if (!a) continue;
            SeqWork* w = SeqWorkOf(a, 0);
            spread(w, i);
            if (!scripted) ActvEntry(a, 0)->func = copy == 3 ? nativeActor<3> : nativeActor<4>;
        }
    }
}

void actors(benchmark::State& state, bool scripted) {
    testing_support::SeqWorld world(0x1000);
    placeActors(world, state, scripted);
    testing_support::SeqWorld::frame();
    const int live = ActvCnt + ActvCnt_4_;
    const long before = g_news.load();
    for (auto _ : state) {
        testing_support::SeqWorld::frame();
        benchmark::DoNotOptimize(ActivityTop);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["actors"] = live;
    state.counters["instructions/frame"] = scripted ? live * kActorInstructions : 0;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (live != 2 * kActorsPerCopy) state.SkipWithError("not every actor was made");
}

// "copy 2 actors": 223 actors of copy 2 (all its share of the pool) and one of
// copy 3, on scripts with runs of zero words, typed compares and work
// calculations. "copy 2 actors, native" does the same work in C++.
constexpr int kActors_2_ = 223;
constexpr const char* kActorScript_2_ =
    "TOP: .word 0 0 0\n"
    "LoopCountCode 4\n"
    "L: CalcWorkCode 2 9 0 0:1\n"
    "JumpCompare 4 9:0 0:1000000000 RESET\n"
    "LoopCode L\n"
    "CalcWorkCode 2 9 1 9:0\n"
    "CalcWorkCode 3 9 2 0:3\n"
    "CalcWorkCode 8 9 3 9:1\n"
    "CalcWorkCode 10 9 3 0:0x7FFFFFFF\n"
    "wait 1\n"
    "JumpCode TOP\n"
    "RESET: CalcWorkCode 0 9 0 0:0\n"
    "JumpCode TOP\n";

void placeActors2(testing_support::SeqWorld& world, benchmark::State& state, bool scripted) {
    SeqCodeTablesFill();
    testing_support::SeqAsm script2(world, 2, kScript);
    script2.text(kActorScript_2_);
    testing_support::SeqAsm script3(world, 3, kScript);
    script3.text(kActorScript);
    if (!script2.finish() || !script3.finish()) state.SkipWithError("the scripts do not assemble");
    for (int i = 0; i <= kActors_2_; ++i) {
        const int copy = i < kActors_2_ ? 2 : 3;
        ActvTask* a = world.spawn(copy, 2, kScript);
        if (!a) continue;
        SeqWork* w = SeqWorkOf(a, 0);
        spread(w, i);
        if (!scripted) ActvEntry(a, 0)->func = copy == 2 ? nativeActor<2> : nativeActor<3>;
    }
}

void actors2(benchmark::State& state, bool scripted) {
    testing_support::SeqWorld world(0x1000);
    placeActors2(world, state, scripted);
    testing_support::SeqWorld::frame();
    const int live = ActvCnt_2_ + ActvCnt;
    const long before = g_news.load();
    for (auto _ : state) {
        testing_support::SeqWorld::frame();
        benchmark::DoNotOptimize(ActivityTop_2_);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["actors"] = live;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (live != kActors_2_ + 1) state.SkipWithError("not every actor was made");
}

void BM_SeqActors2(benchmark::State& state) { actors2(state, true); }
void BM_SeqActors2Native(benchmark::State& state) { actors2(state, false); }

void BM_SeqActors(benchmark::State& state) { actors(state, true); }
void BM_SeqActorsNative(benchmark::State& state) { actors(state, false); }

void BM_SeqRunner(benchmark::State& state) { run(state, true); }
void BM_SeqRunnerNative(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(BM_SeqRunner)->Name("runner");
BENCHMARK(BM_SeqRunnerNative)->Name("runner, native");
BENCHMARK(BM_SeqActors)->Name("actors");
BENCHMARK(BM_SeqActorsNative)->Name("actors, native");
BENCHMARK(BM_SeqActors2)->Name("copy 2 actors");
BENCHMARK(BM_SeqActors2Native)->Name("copy 2 actors, native");

// --- A full frame ----------------------------------------------------------------
// The full pool of script actors as above, 120 of them enemies with one damage
// area and a hit owner; the 384-bullet pool full over the three copies, half
// of them in a speed mode, all inside the field and away from the ships; four
// ships with a damage and a body area (the area pool holds 128: 4 x 2 + 120).
// The task managers, FireManager and HitManager are timed apart. The baseline
// "full frame, flat" runs the same 384 moves, sprite records and rectangle
// tests against the four ships over plain arrays in one loop; FireManager and
// HitManager together should stay within 4 times it.
#include <time.h>

#include "app/core/records.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_reset.h"
#include <vector>
#include "arcade/player/player.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"

namespace {

constexpr int kEnemies = 120;
constexpr std::size_t kFrames = 0x800;  // frame records in each image

const std::uint8_t kEnemyAtb[8] = {0, 2, 0, 0, 0, 1, 0, 0};
const std::uint8_t kEnemyArea[8] = {0xFF, 0xF0, 0, 0xF0, 2, 32, 1, 32};             // damage 32 x 32 at -16
const std::uint8_t kShipArea[16] = {0xFF, 0xF8, 0xFF, 0xF8, 2, 16, 2, 16,           // damage
                                    0xFF, 0xF4, 0xFF, 0xF4, 4, 24, 0, 24};          // body

void fillBullets(testing_support::SeqWorld& world) {
    for (int i = 0; i < kFireSlots; ++i) {
        const std::uint16_t slot = FireAwake();
        FireWork& w = FireBuf[slot];
        w = FireWork{};
        w.copy = std::uint16_t(2 + i % 3);
        w.x = (8 + i % 200) << 16;
        w.y = (100 + i % 200) << 16;
        w.sizeClass = std::int16_t(i % 4);
        w.group = std::int16_t(w.copy == 2 ? 1 + i % 3 : i % 4);
        w.frames = 12;
        w.frame = std::int16_t(4 + i % 8);
        w.phase = std::int16_t(i % 3);
        // Standing bullets: copy 2's in a speed mode that never ends, so none stands still unreported.
        w.speedMode = std::uint16_t(w.copy == 2 || i % 6 == 0 ? 1 : 0);
        w.limit = 1 << 30;
        w.frameTable = world.at(w.copy, kFrames);
    }
}

// The full frame's owners: 120 enemies (their actors standing still at the
// places `place` gives, when given) and four ships. Whether all registered.
bool fullFrameOwners(void (*place)(int enemy, SeqActv* s, SeqWork* w)) {
    int enemies = 0;
    for (ActvTask* list : {ActivityTop, ActivityTop_4_}) {
        for (ActvTask* a = list; a && enemies < kEnemies; a = a->next) {
            SeqActv* s = SeqActvOf(a);
            if (place) place(enemies, s, SeqWorkOf(a, 0));
            s->hitOwner = std::int16_t(HitAwake(kEnemyArea, kEnemyAtb, s, &s->x, &s->y));
            if (s->hitOwner > 0) ++enemies;
        }
    }
    int ships = 0;
    for (int p = 0; p < kPlayers; ++p) {
        Player[p].PosX = (30 + 50 * p) << 16;
        Player[p].PosY = 20 << 16;
        if (JikiHitAwake(kShipArea, Player_HitAtb, &Player[p], &Player[p].PosX, &Player[p].PosY) > 0) ++ships;
    }
    return enemies == kEnemies && ships == kPlayers && HitBlankPtr == kHitAreas;
}

// The thread's own time: other programs on the machine do not count.
double threadNs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

void BM_FullFrame(benchmark::State& state) {
    testing_support::SeqWorld world(0x2000);
    populate(world, true);
    testing_support::SeqWorld::frame();
    FireManagerInit();
    HitManagerInit();
    fillBullets(world);
    const bool owners = fullFrameOwners(nullptr);
    const auto now = threadNs;
    double tasks = 0, fire = 0, hit = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        Atb_Cnt = 2;
        PriorityInit();
        ShotPrtCnt_2_ = 0;
        ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
        const double t0 = now();
        testing_support::SeqWorld::frame();
        const double t1 = now();
        FireManager();
        const double t2 = now();
        HitManager();
        const double t3 = now();
        tasks += t1 - t0;
        fire += t2 - t1;
        hit += t3 - t2;
    }
    const long allocated = g_news.load() - before;
    const double n = double(state.iterations());
    state.counters["allocs"] = double(allocated);
    state.counters["tasks_ns"] = tasks / n;
    state.counters["fire_ns"] = fire / n;
    state.counters["hit_ns"] = hit / n;
    state.counters["fire_hit_ns"] = (fire + hit) / n;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (FireBlankPtr != kFireSlots) state.SkipWithError("the bullet pool is not full");
    if (!owners) state.SkipWithError("owners missing");
}

// The same work over plain arrays: one loop moves each bullet, writes its
// record and tests its box against the four ships' damage boxes.
void BM_FullFrameFlat(benchmark::State& state) {
    struct Flat {
        std::int32_t x, y, vx, vy, speed, accel, limit;
        std::uint16_t mode;
        std::int16_t frame, frames, phase, sizeClass;
    };
    static Flat bullets[kFireSlots];
    static VdcAtb records[kFireSlots];
    static HitBox ships[kPlayers];
    const HitBox box = {-2, -2, 4, 4};
    for (int i = 0; i < kFireSlots; ++i) {
        bullets[i] = {(8 + i % 200) << 16, (100 + i % 200) << 16, 0, 0, 0, 0, 1 << 30,
                      std::uint16_t(i % 2), std::int16_t(4 + i % 8), 12, std::int16_t(i % 3), std::int16_t(i % 4)};
    }
    for (int p = 0; p < kPlayers; ++p) ships[p] = {std::int16_t(30 + 50 * p - 6), 14, 12, 12};
    int clock3 = 0;
    long hits = 0;
    auto overlap1 = [](std::int16_t a, std::int16_t aw, std::int16_t b, std::int16_t bw) {
        const std::int16_t d = std::int16_t(a - b);
        return d < 0 ? std::int16_t(d + aw) > 0 : d < bw;
    };
    for (auto _ : state) {
        clock3 = clock3 >= 2 ? 0 : clock3 + 1;
        for (int i = 0; i < kFireSlots; ++i) {
            Flat& b = bullets[i];
            const int x = b.x >> 16, y = b.y >> 16;
            if (x < -8 || x > 232 || y < -8 || y > 328) continue;
            if (clock3 == b.phase) b.frame = std::int16_t(b.frame < 4 || b.frame + 1 >= b.frames ? 4 : b.frame + 1);
            b.x += b.vx, b.y += b.vy;
            if (b.mode == 1) {
                b.speed += b.accel;
                if (b.speed >= b.limit) b.speed = b.limit, b.mode = 0;
            }
            VdcAtb& r = records[i];
            r.x = std::uint16_t(((b.x >> 16) - 8) & 0x3FF);
            r.y = std::uint16_t(((b.y >> 16) - 8) & 0x3FF);
            r.code = std::uint16_t(0x100 + b.frame);
            const HitBox bb = {std::int16_t((b.x >> 16) + box.x), std::int16_t((b.y >> 16) + box.y), box.w, box.h};
            for (const HitBox& s : ships) {
                if (overlap1(bb.x, bb.w, s.x, s.w) && overlap1(bb.y, bb.h, s.y, s.h)) {
                    ++hits;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(records);
        benchmark::DoNotOptimize(hits);
    }
}

// "full frame with hits": the full frame with 64 main shots, each over a
// pair of standing enemies so that every enemy is under at least one and the
// enemy damage reaction runs for every hit (health kept from running out);
// the baseline is the same frame with the shots off the enemies. The first
// should stay within 2.5 times the second. Until the collision layer tests
// the main shots itself, the case runs that test after HitManager, through
// the shot proxy, as the layer would.
constexpr int kHitShots = 64;
constexpr int kSpots = kEnemies / 2;
// The middle of an enemy's damage area from its position.
const int kAreaMidX = std::int16_t(kEnemyArea[0] << 8 | kEnemyArea[1]) + kEnemyArea[5] / 2;
const int kAreaMidY = std::int16_t(kEnemyArea[2] << 8 | kEnemyArea[3]) + kEnemyArea[7] / 2;
// Spot s of the enemy pairs, as the middle of their areas lies on the field.
constexpr int spotX(int s) { return 20 + s % 10 * 20; }
constexpr int spotY(int s) { return 60 + s / 10 * 36; }

void placePair(int enemy, SeqActv*, SeqWork* w) {
    const int spot = enemy / 2;
    w->x = (spotX(spot) - kAreaMidX) << 16;
    w->y = (spotY(spot) - kAreaMidY) << 16;
    w->speed = 0;
    CalcSpeedVector(w);
}

void shotPass() {
    for (int i = 0; i < MainShotBlankPtr; ++i) {
        MainShotWork& shot = MainShotBuf[MainShotBlank[i]];
        HitBoxPair pair;
        pair.a = {std::int16_t((shot.x >> 16) - 4), std::int16_t((shot.y >> 16) - 4), 8, 8};
        for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
            for (const HitArea* d = v->link[kHitDamage].chain; d; d = d->next) {
                pair.b = {std::int16_t(d->x.get() + d->ox), std::int16_t(d->y.get() + d->oy), std::int16_t(d->w),
                          std::int16_t(d->h)};
                if (!HitCheckQuick(&pair)) continue;
                ShotProxy.work = &shot;
                if (v->react && v->react->func[kHitDamage]) v->react->func[kHitDamage](&ShotProxy, v);
                break;
            }
        }
    }
}

void BM_FullFrameHits(benchmark::State& state, bool onEnemies) {
    testing_support::SeqWorld world(0x2000);
    populate(world, true);
    testing_support::SeqWorld::frame();
    FireManagerInit();
    HitManagerInit();
    HitReactInstall();
    fillBullets(world);
    const bool owners = fullFrameOwners(placePair);
    static std::int32_t percent[64];
    for (int n = 0; n < kPlayers; ++n) percent[n] = 100;
    gameInfo = percent;
    Player[0].Copy = 3;
    ShotManagerInit();
    for (int k = 0; k < kHitShots; ++k) {
        MainShotWork* shot = MainShotAwake();
        if (!shot) break;
        const int spot = k % kSpots;
        shot->x = onEnemies ? spotX(spot) << 16 : 300 << 16;
        shot->y = onEnemies ? spotY(spot) << 16 : (60 + spot * 4) << 16;
        shot->power = 1 << 12;
        shot->kind = kShotMain;
    }
    std::vector<SeqActv*> enemies;
    for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
        if (v->type == kHitTypeEnemy) enemies.push_back(static_cast<SeqActv*>(v->work));
    }
    const auto restore = [&enemies] {
        for (SeqActv* s : enemies) s->health = 0x7FFF0000, s->defence = 1, s->chargeHit = 0;
    };
    // Whether the layer itself already tests the main shots.
    restore();
    testing_support::SeqWorld::frame();
    HitManager();
    bool layerTests = false;
    for (SeqActv* s : enemies) layerTests = layerTests || s->chargeHit;
    restore();
    double frame = 0;
    long hits = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        Atb_Cnt = 2;
        PriorityInit();
        ShotPrtCnt_2_ = 0;
        ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
        const double t0 = threadNs();
        testing_support::SeqWorld::frame();
        FireManager();
        HitManager();
        if (!layerTests) shotPass();
        frame += threadNs() - t0;
        for (SeqActv* s : enemies) hits += s->chargeHit;
        restore();
    }
    const long allocated = g_news.load() - before;
    const double n = double(state.iterations());
    state.counters["allocs"] = double(allocated);
    state.counters["frame_ns"] = frame / n;
    state.counters["enemies_hit"] = double(hits) / n;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (!owners) state.SkipWithError("owners missing");
    if (onEnemies && hits < long(kEnemies) * long(state.iterations())) state.SkipWithError("an enemy was not hit");
}

}  // namespace

BENCHMARK(BM_FullFrame)->Name("full frame");
BENCHMARK(BM_FullFrameFlat)->Name("full frame, flat");
BENCHMARK_CAPTURE(BM_FullFrameHits, on, true)->Name("full frame with hits");
BENCHMARK_CAPTURE(BM_FullFrameHits, off, false)->Name("full frame with hits, baseline");

// --- Motion ------------------------------------------------------------------------
// "motion": 224 actors of copies 3 and 4 (112 each), each with a turn, a
// speed-change and a bounce task running, an animating sprite object and one
// TurnToPlayerCode a frame (toward the nearer player, by at most 4). Every 64
// frames the script turns the other way round and swaps acceleration for
// deceleration, so neither task reaches its limit. The frame runs the task
// managers and the object managers. "motion, native" runs the same actors
// with one C++ action each that turns, changes speed, bounces and aims with
// the same kernel calls. The scripted frame should stay within 2.5 times the
// native one.
#include "anm_load.h"
#include "arcade/func/calc_length.h"
#include "arcade/math.h"

namespace {

constexpr const char* kMotionScript =
    "BounceCode 8 8 216 312\n"
    "SpeedCode 8\n"
    "TOP: TurnCode 2000 1 2\n"
    "AccelCode 100 2 1\n"
    "RepeatCode 64\n"
    "TurnToPlayerCode 4 -1 6\n"
    "wait 1\n"
    "RepeatEndCode\n"
    "TurnCode -2000 1 -2\n"
    "DecelCode 0 2 1\n"
    "RepeatCode 64\n"
    "TurnToPlayerCode 4 -1 6\n"
    "wait 1\n"
    "RepeatEndCode\n"
    "JumpCode TOP\n";

// The native actor's state in its local registers: frames into the current
// half of the 128-frame round, and the speed change's countdown.
constexpr int kRoundReg = 20;
constexpr int kCountdownReg = 21;

template <int C>
void nativeMotion() {
    ActvTask* a = seq_detail::now<C>();
    SeqActv* s = SeqActvOf(a);
    SeqWork* w = SeqWorkOf(a, 0);
    std::int32_t* r = s->Work;
    const bool back = (r[kRoundReg] & 64) != 0;
    r[kRoundReg] = (r[kRoundReg] + 1) & 127;
    // Turning: 2 a frame up to a limit it never reaches.
    const std::int16_t turn = back ? -2 : 2;
    w->angle = std::uint16_t(w->angle + std::uint16_t(turn));
    const auto angle = std::int16_t(w->angle);
    if ((turn > 0 && angle >= 2000) || (turn < 0 && angle <= -2000)) w->angle = std::uint16_t(turn > 0 ? 2000 : -2000);
    seq_detail::calcSpeedVector<C>(w);
    // Speed change: a sixteenth every second frame, either way.
    if (--r[kCountdownReg] <= 0) {
        r[kCountdownReg] = 2;
        w->speed += (back ? -1 : 1) * 4096;
        if (back && w->speed <= 0) w->speed = 0;
        if (!back && w->speed >= 100 * 4096) w->speed = 100 * 4096;
    }
    seq_detail::calcSpeedVector<C>(w);
    // Bounce in the box 8..216 x 8..312.
    const std::int64_t nx = std::int64_t(w->x) + w->vx, ny = std::int64_t(w->y) + w->vy;
    const int an = w->angle & 0xFF;
    bool turned = true;
    if (nx <= 8 * 65536) {
        if (an > 128) w->angle = std::uint16_t(-an & 0xFF);
    } else if (nx >= 216 * 65536) {
        if (an < 128) w->angle = std::uint16_t(-an & 0xFF);
    } else if (ny <= 8 * 65536) {
        if (an > 64 && an < 192) w->angle = std::uint16_t((128 - an) & 0xFF);
    } else if (ny >= 312 * 65536) {
        if (an < 64 || an > 192) w->angle = std::uint16_t((128 - an) & 0xFF);
    } else {
        turned = false;
    }
    if (turned) seq_detail::calcSpeedVector<C>(w);
    // Aim: toward the nearer player by at most 4.
    PlayerVector v;
    s->target = C == 3 ? CalcLength(6, v) : CalcLength_4_(6, v);
    const int current = w->angle & 0xFF;
    const int d = (GetTrueAngle(v.dx, v.dy) & 0xFF) - current;
    const int step = (d < 0 ? -d : d) > 4 ? ((d & 0x80) ? -4 : 4) : 0;
    w->angle = std::uint16_t((current + step) & 0xFF);
    seq_detail::calcSpeedVector<C>(w);
    seq_detail::bookkeepingBefore<C>(s);
    seq_detail::motion<C>(a, w);
    seq_detail::bookkeepingAfter<C>(s);
    s->frameX = s->frameY = 0;
    s->signals = 0;
}

// One frame; the task managers' share of the thread's time is added to `tasks`.
void motionFrame(double& tasks) {
    auto now = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    };
    const double t0 = now();
    testing_support::SeqWorld::frame();
    tasks += now() - t0;
    AnmObjManager();
    AnmObjManager_4_();
}

void motionActors(benchmark::State& state, bool scripted) {
    testing_support::SeqWorld world(0x1000);
    SeqCodeTablesFill();
    PlayerRecordsClear();
    Player1->PosX = 60 << 16;
    Player1->PosY = 40 << 16;
    Player2->PosX = 160 << 16;
    Player2->PosY = 60 << 16;
    Player1->PlayFlags = Player2->PlayFlags = kPlayPlaying;
    const std::vector<std::uint8_t> pictures = anm_load::animation();
    for (int copy = 3; copy <= 4; ++copy) {
        testing_support::SeqAsm script(world, copy, kScript);
        script.text(kMotionScript);
        if (!script.finish()) state.SkipWithError(script.errors().c_str());
        for (int i = 0; i < kActorsPerCopy; ++i) {
            ActvTask* a = world.spawn(copy, 2, kScript);
            if (!a) continue;
            SeqActv* s = SeqActvOf(a);
            SeqWork* w = SeqWorkOf(a, 0);
            w->x = (16 + i % 190) << 16;
            w->y = (16 + i * 3 % 280) << 16;
            w->angle = std::uint16_t(i * 7);
            w->speed = 8 * 4096;
            CalcSpeedVector(w);
            const auto x = std::int16_t(16 + i % 190), y = std::int16_t(16 + i * 3 % 280);
            const auto interval = std::int16_t(1 + i % 3);
            if (copy == 3) {
                AnmSet(s->sprite, x, y, pictures.data(), anm_load::kPatterns, interval, 0x0230);
                AnmObjBuf[s->sprite].flags &= std::uint16_t(~kAnmHidden);
            } else {
                AnmSet_4_(s->sprite, x, y, pictures.data(), anm_load::kPatterns, interval, 0x0230);
                ObjDisp_4_(s->sprite);
            }
            if (!scripted) {
                s->Work[kRoundReg] = 0;
                s->Work[kCountdownReg] = 2;
                ActvEntry(a, 0)->func = copy == 3 ? nativeMotion<3> : nativeMotion<4>;
            }
        }
    }
    double taskTime = 0;
    motionFrame(taskTime);
    taskTime = 0;
    const int live = ActvCnt + ActvCnt_4_;
    int tasks = 0;
    for (ActvTask* a = ActivityTop; a; a = a->next) tasks += a->taskCount;
    for (ActvTask* a = ActivityTop_4_; a; a = a->next) tasks += a->taskCount;
    const long before = g_news.load();
    for (auto _ : state) {
        motionFrame(taskTime);
        benchmark::DoNotOptimize(ActivityTop);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["actors"] = live;
    state.counters["tasks"] = tasks;
    state.counters["task_managers_ns"] = taskTime / double(state.iterations());
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (ActvCnt + ActvCnt_4_ != 2 * kActorsPerCopy) state.SkipWithError("an actor ended");
    if (scripted && tasks != 4 * live) state.SkipWithError("not every actor runs its three tasks");
    PlayerRecordsClear();
}

void BM_SeqMotion(benchmark::State& state) { motionActors(state, true); }
void BM_SeqMotionNative(benchmark::State& state) { motionActors(state, false); }

}  // namespace

BENCHMARK(BM_SeqMotion)->Name("motion");
BENCHMARK(BM_SeqMotionNative)->Name("motion, native");

// --- Functions -----------------------------------------------------------------------
// "functions": 224 actors of copies 3 and 4 (112 each), each calling the player
// query (slot 3) and the lock-on (copy 3 slot 38, copy 4 slot 37) through the
// script's call instruction once a frame over a full search list; copy 2's five
// raster hooks run on two layers each frame. "functions, direct" runs the same
// functions from one C++ action per actor. The scripted frame should stay
// within 2 times the direct one, and neither allocates.
#include <algorithm>
#include <utility>

#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/func/func.h"
#include "arcade/seq/seq_work.h"

namespace {

constexpr const char* kFuncScript3 =
    "TOP: FuncCallCode FncGetJkLength 0 6\n"
    "FuncCallCode FncEnemyLock 4\n"
    "wait 1\n"
    "JumpCode TOP\n";
constexpr const char* kFuncScript4 =
    "TOP: FuncCallCode FncGetJkLength_4_ 0 6\n"
    "FuncCallCode FncLockEnemy_4_ 4\n"
    "wait 1\n"
    "JumpCode TOP\n";

template <int C>
void directFunctions() {
    ActvTask* a = seq_detail::now<C>();
    SeqActv* s = SeqActvOf(a);
    if constexpr (C == 3) {
        FncGetJkLength(6);
        FncEnemyLock(4);
    } else {
        FncGetJkLength_4_(6);
        FncLockEnemy_4_(4);
    }
    seq_detail::bookkeepingBefore<C>(s);
    seq_detail::motion<C>(a, SeqWorkOf(a, 0));
    seq_detail::bookkeepingAfter<C>(s);
    s->frameX = s->frameY = 0;
    s->signals = 0;
}

ActvTask* g_listed[kSrchLstEntries] = {};
int g_listedCount = 0;

void functionsFrame() {
    std::copy(g_listed, g_listed + g_listedCount, SrchOldLstBuf);
    SrchOldLstCnt = std::int16_t(g_listedCount);
    testing_support::SeqWorld::frame();
    for (int l = 0; l < 2; ++l) {
        const auto record = std::int64_t(reinterpret_cast<std::intptr_t>(&BgMan_2_[l]));
        FncSt6RasterInit_2_(record);
        FncSt6RasterScroll_2_(record);
        FncSt6RasterScrollAcc_2_(record);
        FncSt6ScrollChase_2_(record);
        FncSt7RasterScroll_2_(record);
    }
}

void functionActors(benchmark::State& state, bool scripted) {
    testing_support::SeqWorld world(0x1000);
    SeqCodeTablesFill();
    PlayerRecordsClear();
    Player1->PlayFlags = Player2->PlayFlags = kPlayPlaying;
    Player1->PosX = 60 << 16;
    Player1->PosY = 40 << 16;
    Player2->PosX = 160 << 16;
    Player2->PosY = 40 << 16;
    BgMan_2_[0].regBank = 12;
    BgMan_2_[1].regBank = 14;
    g_listedCount = 0;
    for (int copy = 3; copy <= 4; ++copy) {
        testing_support::SeqAsm script(world, copy, kScript);
        script.text(copy == 3 ? kFuncScript3 : kFuncScript4);
        if (!script.finish()) state.SkipWithError(script.errors().c_str());
        for (int i = 0; i < kActorsPerCopy; ++i) {
            ActvTask* a = world.spawn(copy, 2, kScript);
            if (!a) continue;
            SeqWork* w = SeqWorkOf(a, 0);
            w->x = (i % 200) << 16;
            w->y = (i * 3 % 300) << 16;
            if (g_listedCount < kSrchLstEntries) g_listed[g_listedCount++] = a;
            if (!scripted) ActvEntry(a, 0)->func = copy == 3 ? directFunctions<3> : directFunctions<4>;
        }
    }
    functionsFrame();
    const int live = ActvCnt + ActvCnt_4_;
    AssertLogClear();
    const long before = g_news.load();
    for (auto _ : state) {
        functionsFrame();
        benchmark::DoNotOptimize(ActivityTop);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["actors"] = live;
    state.counters["listed"] = g_listedCount;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (live != 2 * kActorsPerCopy) state.SkipWithError("not every actor was made");
    if (AssertLogCount() != 0) state.SkipWithError("a function reported");
    PlayerRecordsClear();
}

void BM_SeqFunctions(benchmark::State& state) { functionActors(state, true); }
void BM_SeqFunctionsDirect(benchmark::State& state) { functionActors(state, false); }

}  // namespace

BENCHMARK(BM_SeqFunctions)->Name("functions");
BENCHMARK(BM_SeqFunctionsDirect)->Name("functions, direct");

// --- Ratios ----------------------------------------------------------------------------
// The runner, actors and copy 2 actors cases against their native baselines in
// one run: the same actors switch between their script's action and the
// native one, and each iteration times a round of frames of each (the
// thread's own time, the best round of each side), so both see the same
// machine. Targets: the runner at most 5 times its baseline, each actors
// case at most 8 times its own. The cases' checks hold here too.
#include "time_target.h"

namespace {

constexpr int kRoundFrames = 20;

struct Swap {
    ActvTaskEntry* entry;
    ActvFunc scripted, native;
};
Swap g_swaps[kActvSlots];
int g_swapCount = 0;

void collectSwaps(ActvFunc native2, ActvFunc native3, ActvFunc native4) {
    g_swapCount = 0;
    const std::pair<ActvTask*, ActvFunc> lists[] = {
        {ActivityTop_2_, native2}, {ActivityTop, native3}, {ActivityTop_4_, native4}};
    for (const auto& [top, native] : lists)
        for (ActvTask* a = top; a && g_swapCount < kActvSlots; a = a->next)
            g_swaps[g_swapCount++] = {ActvEntry(a, 0), ActvEntry(a, 0)->func, native};
}

double roundNs(bool scripted) {
    for (int i = 0; i < g_swapCount; ++i) g_swaps[i].entry->func = scripted ? g_swaps[i].scripted : g_swaps[i].native;
    const double t0 = threadNs();
    for (int f = 0; f < kRoundFrames; ++f) testing_support::SeqWorld::frame();
    return threadNs() - t0;
}

void scriptRatio(benchmark::State& state, int live, int expected, double most, const char* missed) {
    testing_support::SeqWorld::frame();
    double scripted = 1e300, native = 1e300;
    const long before = g_news.load();
    for (auto _ : state) {
        scripted = std::min(scripted, roundNs(true));
        native = std::min(native, roundNs(false));
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["actors"] = live;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (live != expected || g_swapCount != expected) state.SkipWithError("not every actor was made");
    TimeTarget(state, Target(state, "script/native", native > 0 ? scripted / native : 0, Bound::AtMost, most), missed);
}

void BM_SeqRunnerRatio(benchmark::State& state) {
    testing_support::SeqWorld world(0x1000);
    populate(world, true);
    collectSwaps(native<2>, native<3>, native<4>);
    scriptRatio(state, ActvCnt_2_ + ActvCnt + ActvCnt_4_, kActvSlots, 5,
                "the runner takes more than 5 times its baseline");
}

void BM_SeqActorsRatio(benchmark::State& state) {
    testing_support::SeqWorld world(0x1000);
    placeActors(world, state, true);
    collectSwaps(nullptr, nativeActor<3>, nativeActor<4>);
    scriptRatio(state, ActvCnt + ActvCnt_4_, 2 * kActorsPerCopy, 8,
                "the actors take more than 8 times their baseline");
}

void BM_SeqActors2Ratio(benchmark::State& state) {
    testing_support::SeqWorld world(0x1000);
    placeActors2(world, state, true);
    collectSwaps(nativeActor<2>, nativeActor<3>, nullptr);
    scriptRatio(state, ActvCnt_2_ + ActvCnt, kActors_2_ + 1, 8,
                "copy 2's actors take more than 8 times their baseline");
}

}  // namespace

BENCHMARK(BM_SeqRunnerRatio)->Name("runner against native");
BENCHMARK(BM_SeqActorsRatio)->Name("actors against native");
BENCHMARK(BM_SeqActors2Ratio)->Name("copy 2 actors against native");
