// The task managers of the three copies over a full pool: 224 activities of
// four tasks each (one of them in a work block), one frame (copy 4, copy 3,
// copy 2: the frame driver's order) per iteration; and the same with
// activities handing over to successors, which exercises Summon and dismiss. A frame must allocate nothing: every operator new of the program
// is counted, and a benchmark that allocates inside its loop fails.
#include <benchmark/benchmark.h>

#include "arcade/actv.h"

#include "counting_new.h"

namespace {

struct CopyFns {
    ActvTask* (*summon)(const ActvDesc*, ActvTask*);
    int (*addTask)(ActvTask*, ActvFunc, std::int64_t, std::int64_t, std::int64_t);
    std::int64_t (*workGet)(ActvTask*, ActvFunc, std::int64_t, std::int64_t, std::int32_t*);
    void (*dismiss)(ActvTask*);
    ActvTask** now;
    ActvTaskEntry** funcWork;
};

const CopyFns kCopy2{Summon_2_, ActvAddTask_2_, ActvTaskSetWorkGet_2_, dismiss_2_, &NowActv_2_,
                     &FuncWorkPtr_2_};
const CopyFns kCopy3{Summon, ActvAddTask, ActvTaskSetWorkGet, dismiss, &NowActv, &FuncWorkPtr};
const CopyFns kCopy4{Summon_4_, ActvAddTask_4_, ActvTaskSetWorkGet_4_, dismiss_4_, &NowActv_4_,
                     &FuncWorkPtr_4_};

std::int64_t g_sink = 0;

// Work of the kind real tasks do: count in a parameter word, step a
// position kept in the owner area, walk a work block's counter.
template <const CopyFns& C>
void Count() {
    ++(*C.funcWork)->word[0];
}
template <const CopyFns& C>
void Move() {
    auto* pos = reinterpret_cast<std::int32_t*>((*C.now)->owner);
    pos[0] += pos[1];
}
template <const CopyFns& C>
void Block() {
    auto* work = reinterpret_cast<std::int32_t*>((*C.funcWork)->word[2]);
    g_sink += ++work[0];
}
// Every 64th frame the activity hands over to a new one and ends itself.
template <const CopyFns& C>
void Renew();

template <const CopyFns& C>
void build(ActvTask* a) {
    auto* pos = reinterpret_cast<std::int32_t*>(a->owner);
    pos[1] = 3;
    C.addTask(a, Count<C>, 0, 0, 0);
    C.addTask(a, Move<C>, 0, 0, 0);
    C.workGet(a, Block<C>, 0, 0, nullptr);
}

template <const CopyFns& C>
const ActvDesc kDesc{Count<C>, nullptr, build<C>, nullptr};
template <const CopyFns& C>
const ActvDesc kRenewing{Renew<C>, nullptr, build<C>, nullptr};

template <const CopyFns& C>
void Renew() {
    if (++(*C.funcWork)->word[0] % 64 != 0) return;
    C.summon(&kRenewing<C>, nullptr);
    C.dismiss(*C.now);
}

void fillPool(bool renewing, int count) {
    ActvBlankAlloc();
    ActvStateClear();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    for (int i = 0; i < count; ++i) {
        ActvTask* a = nullptr;
        switch (i % 3) {
            case 0: a = Summon_4_(renewing ? &kRenewing<kCopy4> : &kDesc<kCopy4>, nullptr); break;
            case 1: a = Summon(renewing ? &kRenewing<kCopy3> : &kDesc<kCopy3>, nullptr); break;
            default: a = Summon_2_(renewing ? &kRenewing<kCopy2> : &kDesc<kCopy2>, nullptr); break;
        }
        // Spread the renewals over the frames.
        if (a) ActvEntry(a, 0)->word[0] = i;
    }
}

// Renewals need a free slot for the successor, so that pool keeps three.
void runFrames(benchmark::State& state, bool renewing) {
    const int count = renewing ? kActvSlots - 3 : kActvSlots;
    fillPool(renewing, count);
    if (ActvCnt_2_ + ActvCnt + ActvCnt_4_ != count ||
        (!renewing && Summon(&kDesc<kCopy3>, nullptr))) {
        state.SkipWithError("the pool is not filled");
        ActvBlankFree();
        return;
    }
    const long before = g_news.load();
    for (auto _ : state) {
        ActvManager_4_();
        ActvManager();
        ActvManager_2_();
    }
    const long allocated = g_news.load() - before;
    benchmark::DoNotOptimize(g_sink);
    state.counters["allocs"] = double(allocated);
    state.counters["tasks"] = benchmark::Counter(double(count * 4) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (ActvCnt_2_ + ActvCnt + ActvCnt_4_ != count) state.SkipWithError("activities lost");
    ActvBlankFree();
}

void BM_ActvManagerFullPool(benchmark::State& state) { runFrames(state, false); }
void BM_ActvManagerNearlyFullPoolWithRenewals(benchmark::State& state) { runFrames(state, true); }

}  // namespace

BENCHMARK(BM_ActvManagerFullPool);
BENCHMARK(BM_ActvManagerNearlyFullPoolWithRenewals);
