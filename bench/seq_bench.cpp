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
#include "tests/support/seq_harness.h"

#include "counting_new.h"

namespace {

constexpr std::uint16_t kEmpty = 0x0002;
constexpr std::uint16_t kRewind = 0x00FE;  // back to the script's first word
constexpr std::size_t kScript = 0x100;
constexpr int kPerCopy[3] = {75, 75, 74};  // copies 2, 3, 4: 224 in all

const std::uint8_t* g_start[5] = {};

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
        for (int i = 0; i < 19; ++i) at = world.words(copy, at, {kEmpty});
        world.words(copy, at, {back});
        g_start[copy] = world.at(copy, kScript);
        for (int i = 0; i < kPerCopy[copy - 2]; ++i) {
            ActvTask* a = world.spawn(copy, 2, kScript);
            if (!a) continue;
            SeqActv* s = SeqActvOf(a);
            SeqWork* w = SeqWorkOf(a, 0);
            w->x = (i % 200) << 16;
            w->y = (i * 3 % 300) << 16;
            w->angle = std::uint16_t(i * 7);
            w->speed = 1 << 15;
            CalcSpeedVector(w);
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

void BM_SeqRunner(benchmark::State& state) { run(state, true); }
void BM_SeqRunnerNative(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(BM_SeqRunner)->Name("runner");
BENCHMARK(BM_SeqRunnerNative)->Name("runner, native");
