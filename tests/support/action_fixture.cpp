/*
 * Empties the script actors, counters and sound stamps around each test, and shares the global
 * actor pool if one already exists.
 */
#include "support/action_fixture.h"

#include <algorithm>

#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game_state.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/star_val.h"

namespace testing_support {

namespace {

void clearCounts() {
    StarValClear();
    for (std::int32_t* w : {GlobalWork, GlobalWork_4_}) std::fill(w, w + kGlobalWorkWords, 0);
    StageEnd = 0;
    FireBlankPtr = 0;
    // EffectFrame restarts at 0, so stamps of 0 would make Sounded() true for every effect; -1
    // matches no frame yet.
    std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(-1));
    EffectFrame = 0;
}

}  // namespace

void ActionTest::SetUp() {
    ManagerTest::SetUp();
    // Remembers who allocated the pool, so that TearDown() frees only its own.
    ownPool_ = ActvBlank == nullptr;
    if (ownPool_) ActvBlankAlloc();
    ActvInit();
    ActvInit_2_();
    ActvInit_4_();
    clearCounts();
}

void ActionTest::TearDown() {
    clearCounts();
    if (ownPool_) ActvBlankFree();
    ManagerTest::TearDown();
}

SeqActv* ActionTest::Newest(int copy) {
    // Any number but 2 or 4 picks the first list; an empty list gives null.
    ActvTask* a = copy == 2 ? ActivityTop_2_ : copy == 4 ? ActivityTop_4_ : ActivityTop;
    while (a && a->next) a = a->next;
    return a ? SeqActvOf(a) : nullptr;
}

void ActionTest::Keys(PlayerRec& p, std::uint16_t now, std::uint16_t old) {
    p.KeyNow = now;
    p.KeyOld = old;
}

bool ActionTest::Sounded(int n) {
    return EffectFrameTable[n] == EffectFrame;
}

void ActionTest::NextSoundFrame() {
    ++EffectFrame;
}

}  // namespace testing_support
